#ifndef ZOVPrtFFillet_h
#define ZOVPrtFFillet_h
// Creation of the fillets: the constant edge fillet (one constant ribbon holding the radius,
// propagation and kept edges; the objects filed into ribbons by the fillet itself) and its ribbon.
// A creation that fails removes what it made and throws the error on.
#include <functional>

#include "ZOVPrtFBase.h"

class ZOVPrtFFillet : public ZOVPrtFBase {
 public:
  ZOVISpecObject_var CreateEdgeFillet(const ZOVIContainer_var& iContainer, const ZOVListValZOVISpecObject_var* iElements,
                                          int iPropagation, double iRadius, const ZOVListValZOVISpecObject_var* iEdgesToKeep,
                                          const ZOVISpecObject_var& iDestination, int iContext);
  // A variable edge fillet: a first constant ribbon (radius 5, unscaled) carrying the kept
  // edges, the fillet type 1 recorded, the edges filed in variable ribbons by tangent chain (without
  // edges: one empty variable ribbon and the validation state -99); each variable ribbon gets the
  // variation. The form without kept edges (iPlain) also records the part's default sharp-edge
  // removal.
  ZOVISpecObject_var CreateVariableEdgeFillet(const ZOVIContainer_var& iContainer, const ZOVListValZOVISpecObject_var* iElements,
                                          int iPropagation, int iVariation, const ZOVListValZOVISpecObject_var* iEdgesToKeep,
                                          const ZOVISpecObject_var& iDestination, int iContext, bool iPlain = false);
  // A variable ribbon (fillet type 1), in no fillet.
  ZOVISpecObject_var CreateVarEdgeRibbon(const ZOVIContainer_var& iContainer);
  // A constant ribbon with its radius parameter (0 mm), in no fillet.
  ZOVISpecObject_var CreateCstEdgeRibbon(const ZOVIContainer_var& iContainer);

  // The fillet's options from the part's defaults: the conic mode unless sharp edges are removed by
  // default, and the conic ratio (0.5 without default).
  static int SetEdgeFilletDefaults(const ZOVISpecObject_var& iFillet);

 private:
  // An edge fillet placed for the context with its first, constant ribbon (radius, propagation, kept
  // edges) and its cliff-edge mode, completed by iComplete; a throwing completion removes it.
  ZOVISpecObject_var MakeEdgeFillet(const ZOVIContainer_var& iContainer, double iRadius, int iPropagation,
                                    const ZOVListValZOVISpecObject_var* iEdgesToKeep,
                                    const ZOVISpecObject_var& iDestination, int iContext,
                                    const std::function<void(const ZOVISpecObject_var&)>& iComplete);
};

#endif
