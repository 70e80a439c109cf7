#include "ZOVPrtContourExt.h"

#include "ZOVIPrtContour.h"
#include "ZOVPrtContour.h"

// The contour's meta-class is made first, so that the extended type is the contour's own class.
ZOVImplementClass(ZOVPrtContourExt, CodeExtension, ZOVBaseUnknown, ZOVPrtContour::MetaObject()->IsA());
ZOVImplementTIE(ZOVIPrtContour, ZOVPrtContourExt);

ZOVPrtContourExt::ZOVPrtContourExt() = default;
ZOVPrtContourExt::~ZOVPrtContourExt() = default;
