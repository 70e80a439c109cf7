#ifndef ZOVTopEdgeFillet_h
#define ZOVTopEdgeFillet_h
// Constant-radius fillet of edges of a solid: each ribbon is a set of edges with one radius. The
// modeller follows the tangent chain of every given edge (the whole smooth contour is filleted).
//
// Journal: fillet faces (and their new edges and vertices) are created (21, ZOVRoxInfoNone) from the
// ribbon edges they replace; faces trimmed by the fillet are modified (23); filleted edges and
// vertices that disappear are deleted (26); untouched cells keep their tags.
//
// Errors: no body, no ribbon, an edge that is not an edge of the body, a radius <= 0: ZOVTopOpInError
// NullInput; a fillet the modeller cannot make (radius too big, ...): ZOVTopOpIntError.
// Not honoured, recorded in GetUnhonouredOptions: minimal propagation (SetPropagationMode(0)).
#include <vector>

#include "ZOVTopOperator.h"

class ZOV_EXPORT ZOVTopEdgeFillet : public ZOVTopOperator {
 public:
  ZOVTopEdgeFillet(ZOVGeoFactory* iFactory, ZOVTopData* iTopData, ZOVBody* iBody);
  ~ZOVTopEdgeFillet() override;
  // A ribbon: edges of the body and their radius.
  void AddRibbon(const ZOVListPtrZOVCell& iEdges, double iRadius);
  int GetNbRibbons() const { return (int)_ribbons.size(); }
  // 1 tangency propagation (what is done), 0 minimal (recorded as not honoured).
  void SetPropagationMode(int iMode);

 protected:
  void RunOperator() override;

 private:
  struct Ribbon {
    ZOVListVal<ZOVCell_var> edges;
    double radius = 0.0;
  };
  ZOVBody_var _body;
  std::vector<Ribbon> _ribbons;
};

// Null when the factory or the body is missing. The single form makes one ribbon.
ZOV_EXPORT ZOVTopEdgeFillet* ZOVCreateTopEdgeFillet(ZOVGeoFactory* iFactory, ZOVTopData* iTopData, ZOVBody* iBody);
ZOV_EXPORT ZOVTopEdgeFillet* ZOVCreateTopEdgeFillet(ZOVGeoFactory* iFactory, ZOVTopData* iTopData, ZOVBody* iBody,
                                                    const ZOVListPtrZOVCell& iEdges, double iRadius);

#endif
