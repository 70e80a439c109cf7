#ifndef ZOVIFeaturize_h
#define ZOVIFeaturize_h
// Making a B-rep reference (a spec object, ZOVIMfBRep.h) of a decoded cell (ZOVIBRepAccess), or a
// duplicate of a reference. Answered by the accesses that ZOVBRepDecode hands out and by the
// references themselves.
#include "ZOVSpecTypes.h"

// Featurization modes (bits).
enum {
  MfFeaturizeNone = 0,
  MfPermanentBody = 0x1,            // accepted; a reference always follows the feature's current result
  MfTemporaryBody = 0x2,            // accepted, same
  MfDuplicateFeature = 0x4,         // a reference makes a new reference selecting the same cell
  MfFeaturizeIntersection = 0x8,    // an edge: the intersection edge of the features its two faces come from
  MfFeaturizeC1Intersection = 0x10, // the same (the caller sets its C1 mode)
  MfWithoutBuildError = 0x20,       // accepted
  MfFunctionalBRep = 0x40           // a functional reference (MfFsur, MfFedge) instead of MfRsur / MfRedge
};

constexpr int MfFeaturizeAnyIntersection = MfFeaturizeIntersection | MfFeaturizeC1Intersection;

#define ZOVIFeaturize_OPS(X)                                                                          \
  /* The reference: a new spec object in the feature's container (its kind from the cell: a face       \
     MfRsur, an edge MfRedge / MfBorderRedge / MfWireRedge by the faces it bounds, a vertex MfFvertex), \
     held by the container and returned with one reference; a reference featurized without           \
     MfDuplicateFeature returns itself. The context is the feature used when the access has none.     \
     Under an intersection mode an edge gives a new intersection edge (ZOVMfIntersectionEdgeServices.h, \
     CreateIntersectionEdgeAt), decoded in the context for a reference. Empty when nothing can be made. */                                                              \
  X(ZOVISpecObject_var, Featurize, (const ZOVBaseUnknown_var& iContext = NULL_var, int iMode = MfFeaturizeNone), \
    (iContext, iMode))                                                                               \
  /* The reference made by the last Featurize (a reference: itself); empty before. */                \
  X(ZOVISpecObject_var, GetBRepFeature, (), ())
#define ZOVIFeaturize_ALLOPS(X) ZOVBaseUnknown_ALLOPS(X) ZOVIFeaturize_OPS(X)
ZOVDeclareInterface(ZOVIFeaturize, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS, ZOVIFeaturize_OPS, "")

#endif
