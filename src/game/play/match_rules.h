#pragma once

namespace pg {

// A hole that is not finished in 14 strokes scores this. It is also what a missing hole record counts as.
inline constexpr int kStrokeCap = 15;
inline constexpr int kHolesPerCourse = 6;

inline constexpr char kPlayerTag[] = "Player";
inline constexpr char kShootButtonName[] = "Button Shoot";
inline constexpr char kScoutButtonName[] = "Scout Button";

// The events that a match can earn; "MatchEvent_" and the name address the rewards.
namespace match_event {
inline constexpr char kHoleInOne[] = "Hole in One";
inline constexpr char kHoleHighscore[] = "Hole Highscore";
inline constexpr char kMapHighscore[] = "Map Highscore";
inline constexpr char kCompleted[] = "Completed";
inline constexpr char kMatchWin[] = "Match Win";
inline constexpr char kMatchTie[] = "Match Tie";
inline constexpr char kLevelHighscore[] = "Level Highscore";
inline constexpr char kCompletedLevel[] = "Completed Level";
inline constexpr char kDepositReturn[] = "Deposit return";
inline constexpr char kTutorialFinished[] = "Tutorial finished";
}  // namespace match_event

}  // namespace pg
