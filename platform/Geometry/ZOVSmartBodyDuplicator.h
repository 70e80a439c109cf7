#ifndef ZOVSmartBodyDuplicator_h
#define ZOVSmartBodyDuplicator_h
// Fills a new, empty body with the domains of another body of the same factory. The cells are the
// same sub-shapes (same tags), so references to the source's cells select them in the new body and
// the journal gets no item. By default only the source's domains of its highest dimension are taken;
// with full duplication every domain (solids, shells, wires and points alike).
#include "ZOVTopology.h"

class ZOVTopData;

class ZOV_EXPORT ZOVSmartBodyDuplicator {
 public:
  ZOVSmartBodyDuplicator(ZOVBody* iTarget, ZOVBody* iSource, ZOVTopData* iTopData);
  void SetFullDuplication(int iFull) { _full = iFull != 0; }
  // E_FAIL when the target is not open for domains or belongs to another factory, or a domain could
  // not be added; the target then holds the domains added so far.
  HRESULT Run();
  ZOVBody* GetTarget() const { return _target; }

 private:
  ZOVBody_var _target, _source;
  ZOVTopData* _topData;
  bool _full = false;
};

// Null without target or source, or when both are the same body.
ZOV_EXPORT ZOVSmartBodyDuplicator* ZOVCreateSmartBodyDuplicator(ZOVBody* iTarget, ZOVBody* iSource,
                                                                ZOVTopData* iTopData);

#endif
