#ifndef ZOVSketcherNames_h
#define ZOVSketcherNames_h
// Names of the sketcher: its catalog, the start-up types of sketches and of their 2D elements,
// their attribute names, and the codes the sketcher's interfaces use.
//
// A sketch is a spec object of type "Sketch" (the part library's sketches are "PRTSketch", a
// sub-type). Its 2D elements are spec objects held by the sketch under "Geometry" (a list of
// components, an input of the sketch: editing an element makes the sketch out of date).
// Coordinates (u, v) of an element map to origin + u * H + v * V of the sketch's absolute axis;
// angles are in degrees, measured from H toward V.
#include "ZOVTypes.h"

// Catalog of the sketcher's start-ups (resources/catalogs/Sketcher.feat).
#define ZOVSketcherCatalog "Sketcher.feat"
// Message catalog of the sketcher's errors (resources/msgcatalog/ZOVSketcher.nls).
#define ZOVSketcherMsgCatalog "ZOVSketcher"

// Start-up types.
extern ZOV_EXPORT const char SkmSketch[];         // "Sketch"
extern ZOV_EXPORT const char SkmPrtSketch[];      // "PRTSketch": sketch of the part library
extern ZOV_EXPORT const char SkmSketchPlane[];    // "SketchPlane": the sketch's own plane element
extern ZOV_EXPORT const char Skm2DAxis[];         // "2DAxis": the sketch's absolute axis element
extern ZOV_EXPORT const char Skm2DGeometry[];     // "2DGeometry": root of the 2D elements
extern ZOV_EXPORT const char Skm2DPoint[];        // "2DPoint"
extern ZOV_EXPORT const char Skm2DCurve[];        // "2DCurve"
extern ZOV_EXPORT const char Skm2DLine[];         // "2DLine"
extern ZOV_EXPORT const char Skm2DCircle[];       // "2DCircle": full circle or arc
extern ZOV_EXPORT const char Skm2DConstraint[];   // "2DConstraint"
extern ZOV_EXPORT const char Skm2DProfile[];      // "2DProfile": an ordered set of 2D curves

// Attributes of a sketch.
extern ZOV_EXPORT const char SkaAbsoluteAxis[];   // "AbsoluteAxis": 9 reals, origin, H, V
extern ZOV_EXPORT const char SkaSupport[];        // "Support": the support element
extern ZOV_EXPORT const char SkaGeometry[];       // "Geometry": the 2D elements (components)
extern ZOV_EXPORT const char SkaComponents[];     // "Components": constraints and 2D profiles (components)
extern ZOV_EXPORT const char SkaPlaneElement[];   // "PlaneElement": the sketch's plane element
extern ZOV_EXPORT const char SkaAxisElement[];    // "AxisElement": the 2D axis element
extern ZOV_EXPORT const char SkaRevolutionAxis[]; // "RevolutionAxis": the sketch's own axis (a 2D line)
extern ZOV_EXPORT const char SkaAutoNameFather[]; // "AutoNameFather": the feature the sketch's automatic name follows
extern ZOV_EXPORT const char SkaPositioningType[];     // "PositioningType"
extern ZOV_EXPORT const char SkaPositioningSupports[]; // "PositioningSupports"
extern ZOV_EXPORT const char SkaDatum[];               // "Datum"
extern ZOV_EXPORT const char SkaFollowSupport[];       // "FollowSupport": 1 when the axis lies on the support,
                                                        // 2 when it keeps its own place relative to it
extern ZOV_EXPORT const char SkaKeepCurveOrientations[];  // "KeepCurveOrientations"
extern ZOV_EXPORT const char SkaEditedByWorkshop[];    // "EditedByWorkshop"
extern ZOV_EXPORT const char SkaProperties[];          // "SketchProperties": integers by property number
// Attributes of 2D elements.
extern ZOV_EXPORT const char SkaU[];              // "U"
extern ZOV_EXPORT const char SkaV[];              // "V"
extern ZOV_EXPORT const char SkaRole[];           // "Role": ZOVSkmPointRole of a point
extern ZOV_EXPORT const char SkaMode[];           // "Mode": the 2D property (0 standard geometry)
extern ZOV_EXPORT const char SkaReport[];         // "Report": geometry report identifiers
extern ZOV_EXPORT const char SkaStartPoint[];     // "StartPoint"
extern ZOV_EXPORT const char SkaEndPoint[];       // "EndPoint"
extern ZOV_EXPORT const char SkaCenter[];         // "Center"
extern ZOV_EXPORT const char SkaRadius[];         // "Radius"
extern ZOV_EXPORT const char SkaStartAngle[];     // "StartAngle" (degrees)
extern ZOV_EXPORT const char SkaEndAngle[];       // "EndAngle" (degrees)
extern ZOV_EXPORT const char SkaFull[];           // "Full": 1 for a full circle
extern ZOV_EXPORT const char SkaSource[];         // "Source": 3D element a projection comes from
extern ZOV_EXPORT const char SkaElements[];       // "Elements": of a constraint, profile or output
extern ZOV_EXPORT const char SkaType[];           // "Type": of a constraint
extern ZOV_EXPORT const char SkaOptions[];        // "Options": two integers of a constraint
extern ZOV_EXPORT const char SkaGeometryOut[];    // "PlaneGeometry": the plane of a plane element

// Geometric types of 2D elements (ZOVI2DWFGeometry::GetGeometricType).
enum ZOVSkmGeometricType { ZOVSkmPointType = 1, ZOVSkmLineType = 2, ZOVSkmCircleType = 3 };

// Role of a 2D point: a point of its own (an isolated vertex of the result when standard), or a
// point that defines a curve (never an isolated vertex).
enum ZOVSkmPointRole { ZOVSkmStandalonePoint = 0, ZOVSkmCurvePoint = 1, ZOVSkmCenterPoint = 2 };

// 2D property (mode) of an element: 0 is standard geometry, part of the sketch's result; any
// other value keeps the element out of the result (construction geometry).
enum ZOVSkmMode { ZOVSkmStandard = 0, ZOVSkmConstruction = 1 };

// Positioning types of a sketch (ZOVISketchPositioning).
enum ZOVSkmPositioning {
  ZOVSkmPositionedOnSupports = 1,  // placed by its positioning support elements (recorded)
  ZOVSkmSlidingOnSupport = 4,      // on its support plane, placed by its own absolute axis
  ZOVSkmAbsoluteAxis = 5           // no support: its absolute axis alone
};

#endif
