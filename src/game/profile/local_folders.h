/*
 * Paths of the data folder's parts; each upload folder is nested in the folder of own files, so it
 * can be emptied without touching those.
 */
#pragma once

// The layout of the data folder.
namespace pg::folder {

inline constexpr char kOwnMaps[] = "Own/Map";
inline constexpr char kCourseBestUploads[] = "Own/Map/Upload";
inline constexpr char kLastMatchUploads[] = "Own/Map/UploadLastMatch";
inline constexpr char kOwnMatches[] = "Own/Matches";
inline constexpr char kTurnUploads[] = "Own/Matches/Upload";
inline constexpr char kOpponentMaps[] = "Extern/Map";
inline constexpr char kPackImages[] = "Content/Packs/Images";

}  // namespace pg::folder
