#ifndef ZOVIPrt3DRepPreview_h
#define ZOVIPrt3DRepPreview_h
// Holder of the 3D representation of a feature's preview. The holder does not own the
// representation: it adds no reference and releases none.
#include "ZOVSpecTypes.h"

class ZOV3DRep;

#define ZOVIPrt3DRepPreview_OPS(X)                               \
  /* The representation held (null when none). */                \
  X(HRESULT, GetPreviewRep, (ZOV3DRep * *oRep), (oRep))           \
  X(HRESULT, SetPreviewRep, (ZOV3DRep * iRep), (iRep))
#define ZOVIPrt3DRepPreview_ALLOPS(X) ZOVBaseUnknown_ALLOPS(X) ZOVIPrt3DRepPreview_OPS(X)
ZOVDeclareInterface(ZOVIPrt3DRepPreview, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS, ZOVIPrt3DRepPreview_OPS, "")

#endif
