#ifndef ZOVMfPrtContainer_h
#define ZOVMfPrtContainer_h
// The part's container: a feature container ("ZOVPrtCont", sub-type of "ZOVFeatCont") holding the
// part, its main body "PartBody" and the part's features, with "MechMod.feat" open; the part's
// naming context. It is the part document's container: its containers are itself, the geometric
// container and the B-rep container of the document's naming graph (made on first use).
#include "ZOVIContainerOfDocument.h"
#include "ZOVIMfBRepInternalFactory.h"
#include "ZOVIMechanicalStartUpsFactory.h"
#include "ZOVINamingContext.h"
#include "ZOVIPrtContainer.h"
#include "ZOVIPrtPart.h"
#include "ZOVSpecContainer.h"

class ZOV_EXPORT ZOVMfPrtContainer : public ZOVSpecContainer,
                                     public virtual ZOVIPrtContainer,
                                     public virtual ZOVIPrtManagement,
                                     public virtual ZOVIMechanicalStartUpsFactory,
                                     public virtual ZOVINamingContext,
                                     public virtual ZOVIContainerOfDocument,
                                     public virtual ZOVIMfBRepInternalFactory {
 public:
  // New part container (reference count 1) with its part "Part1" and main body "PartBody".
  // Opens "MechMod.feat"; when that catalog cannot be read, the part and body are still made
  // (their types are declared without attributes) and GetLastDiagnostic tells why.
  static ZOVMfPrtContainer* CreatePartContainer(const char* iPartName = "Part1");

  ZOVISpecObject_var GetPart() override;
  // The part itself (borrowed), or null once it was removed.
  ZOVSpecObject* GetPartObject();
  ZOVBaseUnknown_var GetGeometricContainer() override;
  HRESULT SetGeometricContainer(ZOVBaseUnknown* iGeometricContainer) override;
  HRESULT ListContainers(ZOVListValZOVBaseUnknown_var& ioContainers) override;
  HRESULT SetCurrentFeature(ZOVISpecObject* iFeature) override;
  ZOVISpecObject_var GetCurrentFeature() override;
  ZOVISpecObject_var CreateFormFeatureStartUp(const ZOVIContainer_var& iContainer) override;
  ZOVISpecObject_var CreateContextualFeatureStartUp(const ZOVIContainer_var& iContainer) override;
  ZOVISpecObject_var CreateShapeFeatureStartUp(const ZOVIContainer_var& iContainer) override;
  ZOVISpecObject_var CreateInternalFeatureStartUp(const ZOVIContainer_var& iContainer) override;
  ZOVISpecObject_var CreateGeom3DStartUp(const ZOVIContainer_var& iContainer) override;
  // ZOVINamingContext: the member whose procedural report was given that tag.
  ZOVISpecObject_var FindTaggedObject(int iTag) override;
  // ZOVIMfBRepInternalFactory (made in ZOVMfIntersectionEdge.cpp).
  ZOVISpecObject_var CreateIntersectionEdge(int iFlags, const ZOVISpecObject_var& iOn) override;
  // The open part container whose geometric container is that object (a part's geometry factory),
  // or null. No reference added.
  static ZOVMfPrtContainer* OfGeometricContainer(ZOVBaseUnknown* iGeometric);

 protected:
  explicit ZOVMfPrtContainer(const char* iName);
  ~ZOVMfPrtContainer() override;

 private:
  ZOVSpecObject* _part = nullptr;  // a member (held by the container)
  ZOVBaseUnknown_var _geometric;
  ZOVBaseUnknown_var _brep;  // the B-rep container (holds a pointer back, not a reference)
};

#endif
