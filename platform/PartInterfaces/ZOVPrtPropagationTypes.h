#ifndef ZOVPrtPropagationTypes_h
#define ZOVPrtPropagationTypes_h
// Propagation modes of the dress-up features.
//   ZOVPrtFilletPropagation: how a fillet or chamfer ribbon follows its edges (stored in the ribbon
//   attribute "Propagation"); the services run the propagation-edge operator with type 0 (the seeds
//   alone) for the minimal mode and type 1 (tangency) for every other mode.
//   ZOVPrtDraftPropagation: how a draft follows its faces; only smooth propagation (1) propagates.
typedef int ZOVPrtFilletPropagation;
enum {
  ZOVPrtFilletTangency = 0,
  ZOVPrtFilletMinimal = 1,
  ZOVPrtFilletIntersectionEdges = 2
};

typedef int ZOVPrtDraftPropagation;
enum { ZOVPrtDraftNoPropagation = 0, ZOVPrtDraftSmoothPropagation = 1 };

#endif
