#ifndef ZOVOccMakeShapeJournal_h
#define ZOVOccMakeShapeJournal_h
// Platform-private: the journal of a result made by an OpenCASCADE shape builder, from its history
// (Modified, Generated, IsDeleted). Included by platform .cpp files only.
#include <vector>

#include <BRepBuilderAPI_MakeShape.hxx>

#include "ZOVOccAccess.h"

// For every cell of the inputs: unchanged (still a sub-shape of the result) gets no item; replaced by
// result cells gives a 23 item (one image) or 24 (several); gone without image gives 26. Result cells
// generated from input cells are created (21, information iCreatedInfo) from them.
ZOV_EXPORT void ZOVOccJournalFromMakeShape(ZOVRoxJournalList* iJournal, ZOVBody* iResult,
                                           const std::vector<ZOVBody*>& iInputs, BRepBuilderAPI_MakeShape& iOperator,
                                           int iCreatedInfo);

#endif
