#ifndef ZOVPrtFHoleSimpleType_h
#define ZOVPrtFHoleSimpleType_h
// Creation of the type objects of the hole types: the start-up of the type with its dimensions as
// knowledge parameters, in the type's order, and its mode.
//
//   code  class                    dimensions                                     mode
//   1     ZOVPrtFHoleTaperedType   angle                                          -
//   2     ZOVPrtFHoleCBType        diameter, depth                                -
//   3     ZOVPrtFHoleCSType        angle, depth, diameter                         "Mode"
//   4     ZOVPrtFHoleCDType        diameter, depth, angle, countersink diameter   "mode"
//
// Each dimension starts at the part's hole default (its attribute holder), else: angle 90 degrees,
// depth 5 x scale, diameter 15 x scale, countersink diameter 12 x scale; the modes at 0. With
// prt_newlit_hole a dimension lives in its literal attribute ("NewAngle"...) where that attribute
// can hold it; otherwise it is a parameter of the part written under its attribute ("Angle"...) and
// a child of the type object. Lengths are ranged from 0 up with a step of 1 x scale, angles 0 to
// 180 degrees by 10. The simple type has no type object.
#include "ZOVPrtFBase.h"

class ZOVPrtFHoleSimpleType : public ZOVPrtFBase {
 public:
  ~ZOVPrtFHoleSimpleType() override;

  // The type object of a hole type code; NULL_var for 0 and any code outside 1 to 4, or when the
  // container has no feature factory.
  static ZOVISpecObject_var CreateOfType(const ZOVIContainer_var& iContainer, int iHoleType);

  // No start-up of a hole type is looked up.
  virtual ZOVISpecObject_var GetStartUp(const ZOVIContainer_var& iContainer);
  virtual ZOVISpecObject_var CreateHoleType(const ZOVIContainer_var& iContainer);
  // One dimension of the type object (nothing without one).
  virtual void CreateAngle(ZOVISpecObject_var& ioType, ZOVIContainer_var& iContainer);
  virtual void CreateDepth(ZOVISpecObject_var& ioType, ZOVIContainer_var& iContainer);
  virtual void CreateDiameter(ZOVISpecObject_var& ioType, ZOVIContainer_var& iContainer);
  virtual void CreateCDSDiameter(ZOVISpecObject_var& ioType, ZOVIContainer_var& iContainer);

  void GetDefaultAngle(ZOVIContainer_var iContainer, double& oValue);
  void GetDefaultCDSDiameter(ZOVIContainer_var iContainer, double& oValue);
  void GetDefaultDepth(ZOVIContainer_var iContainer, double& oValue);
  void GetDefaultDiameter(ZOVIContainer_var iContainer, double& oValue);

 protected:
  // A type object's start-up with its dimensions made in that order, then its mode under the key
  // when one is given.
  using Dimension = void (ZOVPrtFHoleSimpleType::*)(ZOVISpecObject_var&, ZOVIContainer_var&);
  ZOVISpecObject_var Make(const ZOVIContainer_var& iContainer, const char* iStartUp, std::initializer_list<Dimension> iDimensions,
                          ZOVISpecAttrKey* iModeKey = nullptr, int iMode = 0);

 private:
  struct Row;
  enum class Kind { Angle, Depth, Diameter, CDSDiameter };
  void CreateParameter(ZOVISpecObject_var& ioType, ZOVIContainer_var& iContainer, Kind iKind);
};

class ZOVPrtFHoleTaperedType : public ZOVPrtFHoleSimpleType {
 public:
  ZOVISpecObject_var CreateHoleType(const ZOVIContainer_var& iContainer) override;
};

class ZOVPrtFHoleCBType : public ZOVPrtFHoleSimpleType {
 public:
  ZOVISpecObject_var CreateHoleType(const ZOVIContainer_var& iContainer) override;
};

class ZOVPrtFHoleCSType : public ZOVPrtFHoleSimpleType {
 public:
  ZOVISpecObject_var CreateHoleType(const ZOVIContainer_var& iContainer) override;
  void GetDefaultMode(ZOVIContainer_var& iContainer, int& oMode);
};

class ZOVPrtFHoleCDType : public ZOVPrtFHoleSimpleType {
 public:
  ZOVISpecObject_var CreateHoleType(const ZOVIContainer_var& iContainer) override;
  void GetDefaultMode(ZOVIContainer_var& iContainer, int& oMode);
};

#endif
