#ifndef ZOVPrtEdgeRibbon_h
#define ZOVPrtEdgeRibbon_h
// The common implementation of the edge ribbons: objects, propagation, fillet type and kept edges, read
// and written through the ribbon's attributes.
#include "ZOVBaseUnknown.h"
#include "ZOVClassMacros.h"
#include "ZOVSpecTypes.h"

class ZOVPrtEdgeRibbon : public ZOVBaseUnknown {
  ZOVDeclareClass;

 public:
  ZOVPrtEdgeRibbon();
  ~ZOVPrtEdgeRibbon() override;

  ZOVISpecObject_var GetFirstEdge();
  HRESULT GetEdges(ZOVListValZOVISpecObject_var& ioEdges);
  ZOVListValZOVISpecObject_var* GetObjects();
  HRESULT AddObjects(const ZOVListValZOVISpecObject_var& iObjects);
  HRESULT RemoveObject(int iPosition);
  int GetPropagation();
  HRESULT SetPropagation(int iPropagation);
  int GetFilletType();
  HRESULT SetFilletType(int iType);
  HRESULT AddKeepEdges(const ZOVListValZOVISpecObject_var& iEdges);
  ZOVListValZOVISpecObject_var* GetKeepEdges();

 protected:
  ZOVISpecObject_var Spec();
};

#endif
