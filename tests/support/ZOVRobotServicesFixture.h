// The direct-manipulation transformation services made by name, and a cube with the rectangular
// and circular patterns those services reset.
//
//   robotfix::CubePart part;
//   ZOVISpecObject_var crown = part.Crown(4, 90, 1, true, true);  // four a quarter apart
//   robotfix::Services()->ResetPatternOptions(crown);
#ifndef ZOVRobotServicesFixture_h
#define ZOVRobotServicesFixture_h

#include <gtest/gtest.h>

#include "ZOVDictionary.h"
#include "ZOVIHixUERobotTransformationServices.h"
#include "ZOVISketchFactory.h"
#include "ZOVPadFixture.h"
#include "ZOVPatternPlanesFixture.h"

namespace robotfix {

inline ZOVIHixUERobotTransformationServices_var Services() {
  ZOVBaseUnknown* made = ZOVDictionary::CreateByName("ZOVEHixUERobotTransformationServices");
  ZOVIHixUERobotTransformationServices_var services(made);
  if (made) made->Release();
  return services;
}

// A 10 mm cube at the origin.
struct CubePart : pattfix::WithPlanes<padfix::PadPart> {
  ZOVISpecObject_var cube = Pad(RectangleSketch(0, 0, 10, 10), 10);

  // n1 x n2 cubes 20 apart in x and y, the item at (nu, nv).
  ZOVISpecObject_var Grid(int n1, int n2, int nu = 1, int nv = 1) {
    ZOVISpecObject_var xy = Plane(ZOVMathPoint(0, 0, 0), ZOVMathVector(1, 0, 0), ZOVMathVector(0, 1, 0));
    return PartFactory()->CreateRectPatt(cube, xy, xy, true, true, n1, n2, 20, 20, nu, nv, 0);
  }
  // n cubes about the cube's edge on z, a step apart, the item at the place given.
  ZOVISpecObject_var Crown(int n, double iStep, int iPlace, bool iRotation, bool iComplete) {
    ZOVISketchFactory_var factory(static_cast<ZOVIContainer*>(Container()));
    ZOVISketch_var datum = factory->CreateSketch(ZOVMathPoint(0, 0, 0), ZOVMathVector(1, 0, 0), ZOVMathVector(0, 1, 0), 1);
    ZOVISpecObject_var axis;
    EXPECT_TRUE(SUCCEEDED(datum->GetPlaneElement(axis)));
    return PartFactory()->CreateCircPatt(cube, axis, ZOVISpecObject_var(), true, 1, n, 0, iStep, 1, iPlace, 0, iRotation,
                                         iComplete);
  }
};

}  // namespace robotfix

#endif
