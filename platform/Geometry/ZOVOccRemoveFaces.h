#ifndef ZOVOccRemoveFaces_h
#define ZOVOccRemoveFaces_h
// Platform-private core of the face-removal operators (included by platform .cpp files only): the
// modeller's defeaturing of faces of a body, the shape closed around them by extending the
// neighbouring faces.
#include <vector>

#include "ZOVOccAccess.h"

class ZOVRoxJournalList;

// Removes the faces (cells of dimension 2 of the body; others are left) from the body in one run.
// The result is a new body in the factory, its journal written from the modeller's history. Faces
// the modeller could not remove are appended to oLeft (the modeller then keeps them, and keeps the
// whole shape when it removed none). No face gives the body's shape unchanged.
// Throws ZOVTopOpInError NullInput for a body without solid, ZOVTopOpIntError InvalidResult for a
// result that is no valid solid.
ZOV_EXPORT ZOVBody* ZOVOccRemoveFaces(ZOVGeoFactory* iFactory, ZOVRoxJournalList* iJournal, ZOVBody* iBody,
                                      const std::vector<ZOVCell_var>& iFaces, std::vector<ZOVCell_var>& oLeft);

#endif
