#ifndef ZOVTopRibbonHomotopy_h
#define ZOVTopRibbonHomotopy_h
// Cross-section of a fillet at a point: the planar region of material the fillet removes (or adds at a
// concave edge), in the plane through the point normal to the filleted edge.
//
// Tools say which fillet: a constant radius; a chord length (the radius that gives that chord between the
// two tangency lines, from the faces' angle at the point); tangency to three faces (the circle tangent to
// the three faces' traces, removing the third face).
//
// Short form (an edge of a solid, a point, a constant or chordal tool): the modeller fillets the edge,
// and the section of the difference with the input is taken at the point's projection on the edge. Long
// form (three faces of a solid, a point, a tritangent tool): planar faces, and in a solid cylinders
// along the planes' common direction; the section plane is normal to the common direction of the
// faces and passes through the point (a cylinder's circle is touched where the face is).
//
// Result: a body of the planar face(s), created (21, ZOVRoxInfoNone) from the edge, or from the removed
// face. Errors: missing input, an edge or face that is not the body's, a radius or chord <= 0:
// ZOVTopOpInError NullInput; a point farther than the body's size from the edge or a section that meets
// no fillet material: ZOVTopObInError 4600 (ZOVTopRibbonOffSection); a fillet the modeller cannot make,
// or a tritangent fillet on a face that is not planar (in a solid: neither planar nor such a
// cylinder): ZOVTopOpIntError ModellerFailure.
// Not honoured, recorded in GetUnhonouredOptions: a direction given to the long form.
#include "ZOVTopOperator.h"

class ZOVSoftwareConfiguration;

class ZOV_EXPORT ZOVFilletTool {
 public:
  enum Kind { Constant = 0, Chordal = 1, Tritangent = 2 };
  virtual ~ZOVFilletTool();
  ZOVFilletTool(const ZOVFilletTool&) = delete;
  ZOVFilletTool& operator=(const ZOVFilletTool&) = delete;
  Kind GetKind() const { return _kind; }
  // The radius (constant) or the chord length (chordal); 0 for a tritangent tool.
  double GetValue() const { return _value; }
  ZOVSoftwareConfiguration* GetConfiguration() const { return _configuration; }

 protected:
  ZOVFilletTool(Kind iKind, ZOVSoftwareConfiguration* iConfiguration, double iValue);

 private:
  Kind _kind;
  ZOVSoftwareConfiguration* _configuration;  // one reference held
  double _value;
};

class ZOV_EXPORT ZOVConstantFilletTool : public ZOVFilletTool {
 public:
  ZOVConstantFilletTool(ZOVSoftwareConfiguration* iConfiguration, double iRadius)
      : ZOVFilletTool(Constant, iConfiguration, iRadius) {}
};

class ZOV_EXPORT ZOVChordalFilletTool : public ZOVFilletTool {
 public:
  ZOVChordalFilletTool(ZOVSoftwareConfiguration* iConfiguration, double iChordLength)
      : ZOVFilletTool(Chordal, iConfiguration, iChordLength) {}
};

class ZOV_EXPORT ZOVTritangentFilletTool : public ZOVFilletTool {
 public:
  explicit ZOVTritangentFilletTool(ZOVSoftwareConfiguration* iConfiguration)
      : ZOVFilletTool(Tritangent, iConfiguration, 0.0) {}
};

// Identifier of the operator error raised when the section meets no fillet at the point.
enum { ZOVTopRibbonOffSection = 4600 };

class ZOV_EXPORT ZOVTopRibbonHomotopy : public ZOVTopOperator {
 public:
  ZOVTopRibbonHomotopy(ZOVGeoFactory* iFactory, ZOVTopData* iTopData, ZOVBody* iBody, ZOVEdge* iEdge,
                       const ZOVMathPoint& iPoint, ZOVFilletTool* iTool);
  ZOVTopRibbonHomotopy(ZOVGeoFactory* iFactory, ZOVTopData* iTopData, ZOVBody* iBody, ZOVFace* iFace1, ZOVFace* iFace2,
                       ZOVFace* iRemovedFace, const ZOVMathDirection* iDirection, const ZOVMathPoint& iPoint,
                       ZOVFilletTool* iTool);
  ~ZOVTopRibbonHomotopy() override;
  // The radius used (after a run; the equivalent radius of a chordal tool).
  double GetRadius() const { return _radius; }
  // Three faces: the result is the round's section, the face between the chord of the two side
  // tangencies and the arc through the removed face's tangency (one face); or, when asked before the
  // run, the material the round takes away in the plane (its pieces; on a surface body, the band
  // beyond the chord reaching a radius past each face, less the disc).
  void SetRemovedMaterial(bool iRemoved) { _removedMaterial = iRemoved; }
  // A flat disc of the radius on the plane, centred at the point's projection on it: a new body of
  // the factory (one face, one shell; the topological data's journal gets no item). Null without
  // plane, with a radius <= 0, or when the modeller makes no face.
  ZOVBody* CreateCircularBody(const ZOVMathPoint& iPoint, ZOVPlane* iPlane, double iRadius, ZOVTopData* iTopData);

 protected:
  void RunOperator() override;

 private:
  void RunOnEdge();
  void RunTritangent();
  ZOVBody_var _body;
  ZOVCell_var _edge, _faces[3];
  ZOVMathPoint _point;
  ZOVFilletTool* _tool;  // not owned
  bool _threeFaces = false;
  bool _removedMaterial = false;
  double _radius = 0.0;
};

// The arc of a fillet's cross-section at a point of an edge of a solid or of a surface: the modeller
// rounds the edge at the tool's radius (a constant or chordal tool) and the plane through the point's
// place on the edge, normal to the edge there, cuts the round. After a run GetDiagnostic answers 1 when
// that section is an arc of circle (GetCurve: a circle of the factory, held by it, no reference added)
// and 0 when the modeller makes no round there or cuts no arc of it. Errors: missing input, an edge not
// of the body, a tritangent tool, a radius <= 0: ZOVTopOpInError NullInput; a point farther than the
// body's size from the edge: ZOVTopObInError 4600. No result body, no journal item. Not honoured,
// recorded: a face given (the section is taken on the round of the edge).
class ZOV_EXPORT ZOVRibbonHomotopy : public ZOVTopOperator {
 public:
  ZOVRibbonHomotopy(ZOVGeoFactory* iFactory, ZOVTopData* iTopData, ZOVBody* iBody, ZOVEdge* iEdge,
                    const ZOVMathPoint& iPoint, ZOVFilletTool* iTool, ZOVFace* iFace);
  ~ZOVRibbonHomotopy() override;
  int GetDiagnostic() const { return _arc ? 1 : 0; }
  ZOVCurve* GetCurve() const { return _arc; }

 protected:
  void RunOperator() override;

 private:
  ZOVBody_var _body;
  ZOVCell_var _edge;
  ZOVMathPoint _point;
  ZOVFilletTool* _tool;  // not owned
  ZOVCircle* _arc = nullptr;
};

// Short form: null when the factory, the body or the tool is missing.
ZOV_EXPORT ZOVTopRibbonHomotopy* ZOVTopCreateRibbonHomotopy(ZOVGeoFactory* iFactory, ZOVTopData* iTopData,
                                                            ZOVBody* iBody, ZOVEdge* iEdge, const ZOVMathPoint& iPoint,
                                                            ZOVFilletTool* iTool);
// Long form: the same.
ZOV_EXPORT ZOVTopRibbonHomotopy* ZOVTopCreateRibbonHomotopy(ZOVGeoFactory* iFactory, ZOVTopData* iTopData,
                                                            ZOVBody* iBody, ZOVFace* iFace1, ZOVFace* iFace2,
                                                            ZOVFace* iRemovedFace, const ZOVMathDirection* iDirection,
                                                            const ZOVMathPoint& iPoint, ZOVFilletTool* iTool);
// The short form under the name the direct-manipulation services use.
inline ZOVTopRibbonHomotopy* ZOVVebbCreateRibbonHomotopy(ZOVGeoFactory* iFactory, ZOVTopData* iTopData, ZOVBody* iBody,
                                                         ZOVEdge* iEdge, const ZOVMathPoint& iPoint, ZOVFilletTool* iTool) {
  return ZOVTopCreateRibbonHomotopy(iFactory, iTopData, iBody, iEdge, iPoint, iTool);
}
// A new constant fillet tool of that radius (the caller deletes it).
inline ZOVConstantFilletTool* ZOVVebbCreateConstantFilletTool(ZOVSoftwareConfiguration* iConfiguration, double iRadius) {
  return new ZOVConstantFilletTool(iConfiguration, iRadius);
}

#endif
