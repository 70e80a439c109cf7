/*
 * Forwards both build entries to the ZOVIShape interface of the same object; without that
 * interface nothing is built and 0 is returned, and a ZOVError goes on to the caller.
 */
#include "ZOVPrtSpec.h"

#include "ZOVIShape.h"

ZOVImplementAbstractClass(ZOVPrtSpec, DataExtension, ZOVPrtShapeFeat, nullptr);

ZOVPrtSpec::ZOVPrtSpec() = default;
ZOVPrtSpec::~ZOVPrtSpec() = default;

int ZOVPrtSpec::Build() {
  ZOVIShape_var shape(Self());
  try {
    if (shape) shape->Build();
  } catch (ZOVError*) {
    shape = nullptr;
    throw;
  }
  return 0;
}

int ZOVPrtSpec::BuildShape() {
  ZOVIShape_var shape(Self());
  try {
    if (shape) shape->BuildShape();
  } catch (ZOVError*) {
    shape = nullptr;
    throw;
  }
  return 0;
}
