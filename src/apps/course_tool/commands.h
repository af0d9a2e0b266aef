#pragma once

// The commands of the course tool. Each prints what it finds and returns whether all is well; a mistake in a file or a
// failed write throws.
namespace pg {

struct Course;

bool CheckCourse(const Course& course);
// `onlyHole` counts from 1; 0 is all of them.
bool SolveCourse(const Course& course, int onlyHole, int randomStrokes);
bool RecordCourse(const Course& course, bool afresh);
// False where too many ordinary swings leave a hole.
bool SpreadCourse(const Course& course);
bool WriteSeed();

}  // namespace pg
