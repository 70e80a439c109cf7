#ifndef ZOVPrtShapeSpecNavigatorExt_h
#define ZOVPrtShapeSpecNavigatorExt_h
// Navigation of the specification tree of shapes: the shape before and after a feature, and the
// feature and result a view shows for it.
#include "ZOVClassMacros.h"
#include "ZOVISpecNavigator.h"

class ZOVPrtShapeSpecNavigatorExt : public virtual ZOVISpecNavigator {
  ZOVDeclareClass;

 public:
  ZOVPrtShapeSpecNavigatorExt();
  ~ZOVPrtShapeSpecNavigatorExt() override;
  // The previous (next) shape feature, appended when there is one; errors of the search pass.
  HRESULT ListPreviousShape(ZOVListValZOVBaseUnknown_var& ioList) override;
  HRESULT ListNextShape(ZOVListValZOVBaseUnknown_var& ioList) override;
  // A solid: the feature and result of the body it belongs to (the given body when met on the way
  // up); for the functional view the body's functional result only. A shape: the feature itself,
  // with its feature-out as result when it has one. Always 0.
  HRESULT GetShapeForView(const ZOVUnicodeString& iViewName, ZOVBaseUnknown_var& oFeature,
                          ZOVBaseUnknown_var& oResult, const ZOVBaseUnknown_var& iBody) override;
};

#endif
