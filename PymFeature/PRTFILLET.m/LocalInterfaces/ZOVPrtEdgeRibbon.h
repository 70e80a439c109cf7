#ifndef ZOVPrtEdgeRibbon_h
#define ZOVPrtEdgeRibbon_h
// The common implementation of the edge ribbons: objects, propagation, fillet type and kept edges, read
// and written through the ribbon's attributes. A plain base: each ribbon kind registers its own class.
#include "ZOVBaseUnknown.h"
#include "ZOVClassMacros.h"
#include "ZOVSpecTypes.h"

class ZOVPrtEdgeRibbon : public ZOVBaseUnknown {
 public:
  ZOVPrtEdgeRibbon();
  ~ZOVPrtEdgeRibbon() override;

  ZOVListValZOVISpecObject_var* GetObjects();
  void AddObjects(const ZOVListValZOVISpecObject_var& iObjects);
  int GetPropagation();
  void SetPropagation(int iPropagation);
  int GetFilletType();
  HRESULT SetFilletType(int iType);
  void AddKeepEdges(const ZOVListValZOVISpecObject_var& iEdges);
  ZOVListValZOVISpecObject_var* GetKeepEdges();
  void RemoveKeepEdges(const ZOVListValZOVISpecObject_var& iEdges);
  void SetSpine(const ZOVISpecObject_var& iSpine);
  ZOVISpecObject_var GetSpine();
  // The father fillet's limiting elements that are points on one of the edges, taken off it; a point
  // whose edge cannot be read stays.
  void RemoveLimitingElementsOnEdges(const ZOVListValZOVISpecObject_var& iEdges);

 protected:
  ZOVISpecObject_var Spec();
};

#endif
