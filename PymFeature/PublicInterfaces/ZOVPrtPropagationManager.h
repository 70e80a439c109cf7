#ifndef ZOVPrtPropagationManager_h
#define ZOVPrtPropagationManager_h
// Propagation of edges along the wires of a body: the edges of the body's wire domains become a graph
// of edge nodes and vertex groups (end vertices that are the same vertex, or lie within the body's
// distance tolerance of each other, share a group); Run walks from the seed edges along the chains of
// edges through every group where exactly two edges meet.
//
// Calling order: construct (loads and merges), Run once, GetResult; or construct and GetWorkSet only.
// GetResult before Run gives no edge and 0. A null body gives an empty graph. The body, its edges and
// vertices belong to the host; the manager owns its nodes and groups. It is never copied.
//
// Count of a Run: +1 for each junction of three or more edges that the walk reaches by exactly one
// chain edge (an open branch), -1 when a second chain edge reaches it (the branch closes).
//
// While a SharedGraphs scope is alive, the managers made on one body (at one tolerance) share its
// merged graph, loaded once: a build resolving the chains of many regions of one sketch body opens
// one, and each resolution costs its chain only.
#include <memory>

#include "ZOVTopology.h"

class ZOV_EXPORT ZOVPrtPropagationManager {
 public:
  ZOVPrtPropagationManager(ZOVBody* iBody, ZOVListPtrZOVEdge& iSeedEdges);
  virtual ~ZOVPrtPropagationManager();
  ZOVPrtPropagationManager(const ZOVPrtPropagationManager&) = delete;
  ZOVPrtPropagationManager& operator=(const ZOVPrtPropagationManager&) = delete;

  // The graphs kept for the managers made during its life (nested scopes use the outermost one's);
  // the bodies are held until it ends.
  class ZOV_EXPORT SharedGraphs {
   public:
    SharedGraphs();
    ~SharedGraphs();
    SharedGraphs(const SharedGraphs&) = delete;
    SharedGraphs& operator=(const SharedGraphs&) = delete;

   private:
    bool _outermost = false;
  };
  struct Graph;

  void Run();
  // The edges reached by the last Run (the list is emptied first), and, when a vertex list is given,
  // the first vertex of each open-branch junction met (appended, duplicates removed). Returns the
  // count of the last Run.
  int GetResult(ZOVListPtrZOVEdge& oEdges, ZOVListPtrZOVVertex* oVertices);
  // The merged graph, appended: for each vertex group its number of incident edge ends (valence),
  // then for each incident end its edge and a code: 0 the edge starts at the group, 1 it ends there
  // (and does not start there), -1 neither.
  void GetWorkSet(ZOVRawCollint& oValences, ZOVListPtrZOVEdge& oEdges, ZOVRawCollint& oEndCodes);

 private:
  struct Walk;
  std::shared_ptr<const Graph> _graph;
  std::unique_ptr<Walk> _walk;  // the seeds, then what the last Run reached
};

#endif
