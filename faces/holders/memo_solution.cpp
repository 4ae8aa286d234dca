/*
 * Compares the held face's index with the slot's; an empty slot is never correct.
 */
#include "faces/holders/memo_solution.h"

#include "faces/holders/drag_face.h"

bool MemoSolution::IsCorrectFace() const { return face && face->SolutionPosition() == Solution; }
