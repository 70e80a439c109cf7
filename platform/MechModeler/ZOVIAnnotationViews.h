#ifndef ZOVIAnnotationViews_h
#define ZOVIAnnotationViews_h
// Marker interfaces of 3D annotation components and views, drawing views and elements in a view.
// No object of this platform answers them; the host's annotation and drawing modellers do.
#include "ZOVClassMacros.h"
#include "ZOVSpecTypes.h"

ZOVDeclareInterface(ZOVIWekComponent, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS, ZOV_NO_OPS, "")
ZOVDeclareInterface(ZOVIWekView, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS, ZOV_NO_OPS, "")
ZOVDeclareInterface(ZOVIView, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS, ZOV_NO_OPS, "")
ZOVDeclareInterface(ZOVIDrwEltInView, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS, ZOV_NO_OPS, "")

#endif
