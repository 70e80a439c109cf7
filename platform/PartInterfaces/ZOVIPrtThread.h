#ifndef ZOVIPrtThread_h
#define ZOVIPrtThread_h
// The part library's private thread services: the bodies that stand for a thread's zone, kept
// between calls, and what patterns and drawings read of them.
//
// The thread body is a revolution of the thread's profile about its axis (build flag 2: the solid
// between the thread and support diameters; other flags: the zone filled up to the thread
// diameter), with its history in the thread's journal and its two profile edges kept until
// ReleaseTemporaryGeometry. It is moved by the feature transformation (the transformations that
// features after the thread apply to its body) unless keep-local is set or the pattern mode is on.
#include "ZOVClassMacros.h"
#include "ZOVLists.h"
#include "ZOVMathTransformation.h"
#include "ZOVSpecTypes.h"
#include "ZOVTopology.h"

class ZOVRoxJournalList;

#define ZOVIPrtThread_OPS(X)                                                                             \
  /* Empty before a successful build or when the profile cannot be turned. */                           \
  X(void, CreateThreadBody, (ZOVBody_var & oBody, int iBuildFlag), (oBody, iBuildFlag))                 \
  /* While not 0 the thread body stays where it was built (the setting stays); the value. */           \
  X(int, SetKeepLocal, (int& iKeepLocal), (iKeepLocal))                                                 \
  X(void, SetLocalTransformation, (const ZOVMathTransformation& iTransformation), (iTransformation))   \
  /* The feature transformation, read once from the thread standard and kept; E_FAIL always: callers    \
     read the transformation. */                                                                         \
  X(HRESULT, GetFeatureTransformation, (ZOVMathTransformation & oTransformation), (oTransformation))    \
  X(HRESULT, SetPatternMode, (int iMode), (iMode))                                                      \
  /* The journal of the last thread body (null after ReleaseTemporaryGeometry). */                      \
  X(ZOVRoxJournalList*, GetJournal, (), ())                                                             \
  /* The transformation of the pattern instance the symbolic representation is made for. */           \
  X(void, SetPatternTransformation, (const ZOVMathTransformation& iTransformation), (iTransformation)) \
  /* The symbolic representation of the last thread body, whatever moved it since (the journal follows  \
     it): its skins and its end ring moved by the pattern transformation (pattern mode) or the feature  \
     transformation; oFace the ring's first face. Null outputs when the body has no skin. */           \
  X(void, ComputePatternSymbolicRep, (ZOVBody_var & oBody, ZOVFace_var & oFace), (oBody, oFace))        \
  /* The part of the body inside the result of the body the thread lies in (the last one when none     \
     is found), kept until ReleaseTemporaryGeometry. */                                                \
  X(void, RelimitByTool, (const ZOVBody_var& iBody, ZOVBody_var& oRelimited), (iBody, oRelimited))      \
  /* The section of the body by the plane through the thread's axis and its radial direction (a         \
     cylindrical support only), kept until ReleaseTemporaryGeometry; null when they do not meet. */      \
  X(void, CreateSectionBody, (const ZOVBody_var& iBody, ZOVBody_var& oSection), (iBody, oSection))      \
  /* Removes the thread body from the factory, deletes the journal, releases the profile edges. */     \
  X(void, ReleaseTemporaryGeometry, (), ())                                                             \
  /* Appended; E_FAIL for a null list. */                                                               \
  X(HRESULT, GetFirstEdges, (ZOVListPtrZOVEdge * oEdges), (oEdges))                                     \
  X(HRESULT, GetSecondEdges, (ZOVListPtrZOVEdge * oEdges), (oEdges))                                    \
  /* S_OK when the thread's axis (moved by iExtra when given) lies in one of the planes (a list of        \
     ZOVMathPlane pointers), E_FAIL otherwise or before a build. */                                      \
  X(HRESULT, CheckViewPlanes, (ZOVRawCollPV * iPlanes, const ZOVMathTransformation* iExtra), (iPlanes, iExtra)) \
  /* The parameters of the description, standard type and rotation side (literal parameters of their \
     attributes) made when missing, then the parameter restore run. S_OK when the description has its \
     parameter; E_FAIL without it or without attribute access. */                                      \
  X(HRESULT, CreateMissingParameters, (), ())                                                          \
  /* A default standard table this thread alone uses leaves the part. */                               \
  X(void, CleanDefaultStandard, (), ())                                                                \
  /* With a standard table diameter and pitch are read-only and the description read-write; without  \
     one the other way round. */                                                                        \
  X(void, UpdateParametersAccess, (), ())
#define ZOVIPrtThread_ALLOPS(X) ZOVBaseUnknown_ALLOPS(X) ZOVIPrtThread_OPS(X)
ZOVDeclareInterface(ZOVIPrtThread, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS, ZOVIPrtThread_OPS, "")

#endif
