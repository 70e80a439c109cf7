#ifndef ZOVPrtFFillet_h
#define ZOVPrtFFillet_h
// Creation of the fillets: the constant edge fillet (one constant ribbon holding the radius,
// propagation and kept edges; the objects filed into ribbons by the fillet itself) and its ribbon,
// the variable edge fillet, the tritangent and face-face fillets, and the fillet start-ups.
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
  // Empty supports are left unset.
  ZOVISpecObject_var CreateFaceFillet(const ZOVIContainer_var& iContainer, const ZOVISpecObject_var& iFirstFace,
                                      const ZOVISpecObject_var& iSecondFace, double iRadius,
                                      const ZOVISpecObject_var& iDestination, int iContext);
  ZOVISpecObject_var CreateTritangentFillet(const ZOVIContainer_var& iContainer, const ZOVISpecObject_var& iFirstFace,
                                            const ZOVISpecObject_var& iSecondFace,
                                            const ZOVISpecObject_var& iFaceToRemove,
                                            const ZOVISpecObject_var& iDestination, int iContext);

  // The fillet start-up with its two relimitation modes (integer attributes at 0) and the current
  // configuration levels; NULL_var without start-up.
  static void LoadStartUp(ZOVISpecObject_var& oStartUp, const ZOVIContainer_var& iContainer);
  // The start-ups every fillet needs: the generic contextual feature and the fillet.
  static void LoadFilletStartUps(const ZOVIContainer_var& iContainer);
  // Places a new fillet for the context with its workshop (the context, 0 for -1; 4 on a volume
  // target) and its solid activity; context 5 leaves it unplaced. A failed placement removes the
  // fillet and empties ioFillet.
  static HRESULT InsertFillet(const ZOVISpecObject_var& iTarget, ZOVISpecObject_var& ioFillet, int iContext);

  // A variable ribbon (fillet type 1), in no fillet.
  ZOVISpecObject_var CreateVarEdgeRibbon(const ZOVIContainer_var& iContainer);
  // A constant ribbon with its radius parameter (0 mm), in no fillet.
  ZOVISpecObject_var CreateCstEdgeRibbon(const ZOVIContainer_var& iContainer);

  // The fillet's options from the part's defaults: the conic mode unless sharp edges are removed by
  // default, and the conic ratio (0.5 without default).
  static int SetEdgeFilletDefaults(const ZOVISpecObject_var& iFillet);

 private:
  // A fillet of the type, inserted and completed within one insertion operation, then stamped with
  // the configuration (removed when the completion throws).
  static ZOVISpecObject_var MakeFillet(const ZOVIContainer_var& iContainer, const char* iType,
                                       const ZOVISpecObject_var& iDestination, int iContext,
                                       const std::function<void(const ZOVISpecObject_var&)>& iComplete);
  // An edge fillet placed for the context with its first, constant ribbon (radius, propagation, kept
  // edges) and its cliff-edge mode, completed by iComplete; a throwing completion removes it.
  ZOVISpecObject_var MakeEdgeFillet(const ZOVIContainer_var& iContainer, double iRadius, int iPropagation,
                                    const ZOVListValZOVISpecObject_var* iEdgesToKeep,
                                    const ZOVISpecObject_var& iDestination, int iContext,
                                    const std::function<void(const ZOVISpecObject_var&)>& iComplete);
};

#endif
