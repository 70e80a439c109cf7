#ifndef ZOVToleranceServices_h
#define ZOVToleranceServices_h
// Tolerances of the model, made on an object: a geometry factory or one of its objects gives that
// factory's tolerances; any other object (or none) gives the defaults of a new factory.
//
// Defaults (model units, degrees): lengths and distances 1e-3 (applications 1 and 2); angles 0.5
// degree (application 1) and 0.1 degree (application 2); the norm under which a direction counts as
// null 1e-10; adimensional values 1e-5.
#include "ZOVMathVector.h"

class ZOVBaseUnknown;
class ZOVGeoFactory;

// Which of the two tolerances of a kind a test uses (the iApplication arguments below): 1 the
// modelling tolerance, 2 the finer one (the model's resolution for lengths).
enum ZOVToleranceApplication { ZOVToleranceForModeling = 1, ZOVToleranceForResolution = 2 };

// The tolerance object the services read: ready when it is a part's own (bound to a geometry
// factory); otherwise it holds a new factory's defaults. Read as a number it is the model's
// resolution.
class ZOV_EXPORT ZOVTolerance {
 public:
  int IsReady() const { return _ready; }
  // The length tolerance of application 2.
  double GetResolution() const { return _resolution; }
  // The bound of the model's lengths: no length of a body exceeds it.
  double GetLengthBound() const { return _lengthBound; }
  operator double() const { return _resolution; }

 private:
  friend class ZOVToleranceServices;
  int _ready = 0;
  double _resolution = 0.0, _lengthBound = 0.0;
};

// Reports a tolerance object that is not ready, before a value of it is read: a soft assertion
// naming the site. Answers 1 when it reported, 0 for a ready object.
ZOV_EXPORT int ZOVToleranceError(const ZOVTolerance& iTolerance, const char* iSite);

class ZOV_EXPORT ZOVToleranceServices {
 public:
  explicit ZOVToleranceServices(ZOVBaseUnknown* iObject = nullptr);
  ~ZOVToleranceServices();
  ZOVToleranceServices(const ZOVToleranceServices&) = delete;
  ZOVToleranceServices& operator=(const ZOVToleranceServices&) = delete;

  // Binds the services to another object: its tolerances are read now and kept (no reference is held).
  void SetObject(ZOVBaseUnknown* iObject);

  double GetToleranceForLengthes(int iApplication = 2) const;
  double GetToleranceForDistances(int iApplication = 2) const;
  // The tolerance object (its number is the model's resolution, the length tolerance of application 2).
  const ZOVTolerance& GetTolerance() const { return _tolerance; }
  double GetToleranceForDegAngles(int iApplication = 1) const;
  double GetToleranceForRadAngles(int iApplication = 1) const;
  double GetToleranceForMathDirectionsNorms() const;
  double GetToleranceForAdimensionalValues() const;

  // 0 when two lengths differ by no more than the length tolerance of the application, else 1 when
  // the second is the greater, -1 when it is the smaller.
  int CompareLengthes(double iFirst, double iSecond, int iApplication = 2) const;
  // 1 when an angle (degrees) is a valid one: finite and farther from 0 than the angle tolerance of
  // the application.
  int CheckDegAngleValidity(double iAngle, int iApplication = 1) const;

  // Direction tests with the angle tolerance of the application; null vectors pass none.
  // Same direction and sense:
  int AreDirectionsEqual(const ZOVMathVector& iD1, const ZOVMathVector& iD2, int iApplication = 1) const;
  // Same direction, either sense:
  int AreDirectionsParallel(const ZOVMathVector& iD1, const ZOVMathVector& iD2, int iApplication = 1) const;
  // Perpendicular:
  int AreDirectionsOrthogonal(const ZOVMathVector& iD1, const ZOVMathVector& iD2, int iApplication = 1) const;

 private:
  double _length[2], _distance[2], _angle[2], _directionNorm, _adimensional;
  ZOVTolerance _tolerance;
};

// Default tolerance for lengths.
ZOV_EXPORT double ZOVGetDefaultTolerance();
// The modeller's extent: no point of a body lies farther than this from the origin along an axis.
ZOV_EXPORT double ZOVGetModelExtent();
// The modeller's own tolerance: two points closer than this are one, a body thinner than it is flat.
ZOV_EXPORT double ZOVGetModellerTolerance();

#endif
