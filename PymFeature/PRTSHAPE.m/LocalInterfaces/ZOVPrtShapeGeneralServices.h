#ifndef ZOVPrtShapeGeneralServices_h
#define ZOVPrtShapeGeneralServices_h
// General services of the shared feature services that the framework's extensions call: the
// drafted face of a draft, the support cell of a point and the limiting disc of a split shell. They
// belong to the shared services module; declared weak here so that the framework links while that
// module is being built, and the calls are skipped (with the answer a missing result gives) until
// the services exist.
#include "ZOVGeoFactory.h"
#include "ZOVIDraft.h"
#include "ZOVMathDirection.h"
#include "ZOVSpecTypes.h"
#include "ZOVTopology.h"

class ZOVSoftwareConfiguration;
class ZOVRoxJournalList;

HRESULT GetDraftedFace(ZOVIDraft_var& iDraft, ZOVFace_var& oFace) __attribute__((weak));
HRESULT GetSupportCell(ZOVGeoFactory_var& iFactory, ZOVISpecObject_var& iSupport, ZOVPoint_var& iPoint,
                       ZOVCell*& oCell, ZOVISpecObject_var& iFeature, ZOVMathDirection* oDirection)
    __attribute__((weak));
ZOVBody* GetSplitLimitingDisc(ZOVGeoFactory_var& iFactory, ZOVSoftwareConfiguration* iConfiguration, ZOVBody* iShell,
                              ZOVBody* iCuttingBody, ZOVISpecObject_var& iFeature, ZOVMathPoint& iPoint,
                              ZOVRoxJournalList* iJournal) __attribute__((weak));

#endif
