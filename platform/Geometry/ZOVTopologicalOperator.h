#ifndef ZOVTopologicalOperator_h
#define ZOVTopologicalOperator_h
// The plain topological operator: elementary operations on a body run at once, without an operator
// object of their own. SewSkin sews a skin onto a body as the sew-skin form of ZOVDynTrimSew does,
// with its default options (no deviation, simplification on); the journal goes to the topological
// data. Errors are those of ZOVDynTrimSew.
#include "ZOVTopology.h"

class ZOVGeoFactory;
class ZOVTopData;

class ZOV_EXPORT ZOVTopologicalOperator {
 public:
  // The body worked on (may be null) and the fast-run context (accepted, not read).
  ZOVTopologicalOperator(ZOVGeoFactory* iFactory, ZOVTopData* iTopData, ZOVBody* iBody = nullptr,
                         void* iFastRunContext = nullptr);
  // The skin cuts the body; the orientation +1 keeps the side the skin's normal points to, -1 the
  // other. Answers the result body.
  ZOVBody* SewSkin(ZOVBody* iBody, ZOVBody* iSkin, short iOrientation);

 private:
  ZOVGeoFactory* _factory;
  ZOVTopData* _topData;
  ZOVBody_var _body;
};

#endif
