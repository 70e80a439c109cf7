#ifndef ZOVPrtQCFunctions_h
#define ZOVPrtQCFunctions_h
// Evaluation entries of the functions of "PrtQCPackage". Each reads its argument values (knowledge
// parameters; a Feature argument through its value object) and valuates the result with the
// function's default when it cannot compute: 0, false (true for the obsolete-element status),
// an empty text, or no object.
#include "ZOVIVogFunction.h"

#define ZOV_PRT_QC_FUNCTIONS(X)                                                  \
  X(GetProfileCountQCC) X(GetNumberOfOtherThicknessFaces) X(GetNumerOfObjectsToFillet) \
  X(GetNumerOfChildrenFromSolid) X(GetSurfaceOrientation) X(GetThreadType)       \
  X(GetThreadDescription) X(GetAllChildren) X(GetParentQCC) X(GetDraftControlByRef) \
  X(GetPullingDirElemType) X(GetFaultySketchElements) X(GetElementEligibleForConsideration) \
  X(GetObsoleteGeomElementStatus) X(GetChamferMode) X(GetChamferAngle) X(IsFeatureDeactivated) \
  X(GetThickSurfaceOffset) X(GetChildrenFromParentChildren) X(IsEqualObject) X(GetLineOrientation) \
  X(GetPointDistanceFromSurface) X(IsMTVNormalToSurface)

#define ZOV_PRT_QC_DECLARE(Name) void ZOVPrtQC##Name(const ZOVListValZOVBaseUnknown_var& iArguments, ZOVIVogParm* oResult);
ZOV_PRT_QC_FUNCTIONS(ZOV_PRT_QC_DECLARE)
#undef ZOV_PRT_QC_DECLARE

#endif
