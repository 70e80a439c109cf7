#ifndef ZOVPrtShapeGeneralServices_h
#define ZOVPrtShapeGeneralServices_h
// The drafted face of a draft, a general service of the shared feature services module. Declared
// weak here so that the framework links while that module does not offer it yet; the characteristic
// elements of drafts answer as for a draft without drafted face until it exists.
#include "ZOVIDraft.h"
#include "ZOVTopology.h"

HRESULT GetDraftedFace(ZOVIDraft_var& iDraft, ZOVFace_var& oFace) __attribute__((weak));

#endif
