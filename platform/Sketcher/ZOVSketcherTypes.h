/*
 * Declares the sketcher's interfaces by name and gives each a ZOVVar handle type, so that
 * interface headers can use one another's handles in signatures without including one another.
 */
#ifndef ZOVSketcherTypes_h
#define ZOVSketcherTypes_h
// Forward declarations and list types of the sketcher's interfaces.
#include "ZOVLists.h"
#include "ZOVSpecTypes.h"
#include "ZOVSketcherNames.h"

class ZOVISketch;
class ZOVISketchFactory;
class ZOVISketchPositioning;
class ZOVISketchProperties;
class ZOVI2DWFGeometry;
class ZOVI2DPoint;
class ZOVI2DCurve;
class ZOVI2DLine;
class ZOVI2DCircle;
class ZOVI2DAxis;
class ZOVI2DDirection;
class ZOVI2DConstraint;
class ZOVI2DWFFactory;
typedef ZOVVar<ZOVISketch> ZOVISketch_var;
typedef ZOVVar<ZOVISketchFactory> ZOVISketchFactory_var;
typedef ZOVVar<ZOVISketchPositioning> ZOVISketchPositioning_var;
typedef ZOVVar<ZOVISketchProperties> ZOVISketchProperties_var;
typedef ZOVVar<ZOVI2DWFGeometry> ZOVI2DWFGeometry_var;
typedef ZOVVar<ZOVI2DPoint> ZOVI2DPoint_var;
typedef ZOVVar<ZOVI2DCurve> ZOVI2DCurve_var;
typedef ZOVVar<ZOVI2DLine> ZOVI2DLine_var;
typedef ZOVVar<ZOVI2DCircle> ZOVI2DCircle_var;
typedef ZOVVar<ZOVI2DAxis> ZOVI2DAxis_var;
typedef ZOVVar<ZOVI2DDirection> ZOVI2DDirection_var;
typedef ZOVVar<ZOVI2DConstraint> ZOVI2DConstraint_var;
typedef ZOVVar<ZOVI2DWFFactory> ZOVI2DWFFactory_var;
// The list holds handles, not bare pointers. The typedef below is a second name for the same type,
// so a method declared with one name can be overridden or called with the other.
typedef ZOVListVal<ZOVI2DWFGeometry_var> ZOVListValZOVI2DWFGeometry_var;
typedef ZOVListValZOVI2DWFGeometry_var ZOVListValZOVI2DWFGeometry;

#endif
