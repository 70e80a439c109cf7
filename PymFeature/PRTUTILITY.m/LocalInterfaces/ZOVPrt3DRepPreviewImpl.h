#ifndef ZOVPrt3DRepPreviewImpl_h
#define ZOVPrt3DRepPreviewImpl_h
// Keeps the 3D representation of an automatic fillet's or draft's preview (not owned).
#include "ZOVClassMacros.h"
#include "ZOVIPrt3DRepPreview.h"

class ZOVPrt3DRepPreviewImpl : public virtual ZOVIPrt3DRepPreview {
  ZOVDeclareClass;

 public:
  ZOVPrt3DRepPreviewImpl();
  ~ZOVPrt3DRepPreviewImpl() override;

  // S_OK; E_INVALIDARG for a null out pointer.
  HRESULT GetPreviewRep(ZOV3DRep** oRep) override;
  HRESULT SetPreviewRep(ZOV3DRep* iRep) override;

 private:
  ZOV3DRep* _rep = nullptr;
};

#endif
