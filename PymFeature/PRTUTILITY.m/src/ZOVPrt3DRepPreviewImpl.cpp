/*
 * Keeps one preview representation for an AutoFillet or AutoDraft feature; each SetPreviewRep
 * replaces the previous one, and a null output pointer is answered with E_INVALIDARG.
 */
#include "ZOVPrt3DRepPreviewImpl.h"

ZOVImplementClassExtending(ZOVPrt3DRepPreviewImpl, DataExtension, ZOVBaseUnknown, "AutoFillet", "AutoDraft");
ZOVImplementBOA(ZOVIPrt3DRepPreview, ZOVPrt3DRepPreviewImpl);

ZOVPrt3DRepPreviewImpl::ZOVPrt3DRepPreviewImpl() = default;
ZOVPrt3DRepPreviewImpl::~ZOVPrt3DRepPreviewImpl() { _rep = nullptr; }

HRESULT ZOVPrt3DRepPreviewImpl::GetPreviewRep(ZOV3DRep** oRep) {
  if (!oRep) return E_INVALIDARG;
  *oRep = _rep;
  return S_OK;
}

HRESULT ZOVPrt3DRepPreviewImpl::SetPreviewRep(ZOV3DRep* iRep) {
  _rep = iRep;
  return S_OK;
}
