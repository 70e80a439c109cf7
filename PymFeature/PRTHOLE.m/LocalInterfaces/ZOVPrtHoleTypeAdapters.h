#ifndef ZOVPrtHoleTypeAdapters_h
#define ZOVPrtHoleTypeAdapters_h
// The adapters of the five hole types (ZOVPrtHoleAdapterExt): their points and the dimensions of
// their type objects. Points (Part of ComputePoints) from the drill's bottom rim to the top edge.
#include "ZOVPrtHoleAdapterExt.h"

// Simple: the drill's wall from (depth, r) to (0, r).
class ZOVPrtSimpleHoleExt : public ZOVPrtHoleAdapterExt {
 public:
  using ZOVPrtHoleAdapterExt::ZOVPrtHoleAdapterExt;
  void ComputePoints(const ZOVPrtHoleProfileInputs& iInputs, std::vector<double>& oPoints) override;
};

// Tapered: the hole diameter at the bottom (anchor 0, the top widened by tan(T/2) per unit of
// depth) or at the top (anchor 1, the bottom narrowed, a straight wall when it would close).
class ZOVPrtTaperedHoleExt : public ZOVPrtHoleAdapterExt {
 public:
  using ZOVPrtHoleAdapterExt::ZOVPrtHoleAdapterExt;
  void ComputePoints(const ZOVPrtHoleProfileInputs& iInputs, std::vector<double>& oPoints) override;
  HRESULT GetTaperedAngle(ZOVIVogParm_var& oAngle) override;
  HRESULT GetTaperedAngle(double& oAngle) override;
  HRESULT SetTaperedAngle(double iAngle) override;
};

// Counterbored: the drill, then the counterbore of diameter B and depth b (the origin at its bottom
// for anchor 1).
class ZOVPrtCBHoleExt : public ZOVPrtHoleAdapterExt {
 public:
  using ZOVPrtHoleAdapterExt::ZOVPrtHoleAdapterExt;
  void CorrectUpToDepth(ZOVPrtHoleProfileInputs& ioInputs) override;
  void ComputePoints(const ZOVPrtHoleProfileInputs& iInputs, std::vector<double>& oPoints) override;
  HRESULT GetCounterBoredDiameter(ZOVIVogParm_var& oDiameter) override;
  HRESULT GetCounterBoredDiameter(double& oDiameter) override;
  HRESULT GetCounterBoredDepth(ZOVIVogParm_var& oDepth) override;
  HRESULT GetCounterBoredDepth(double& oDepth) override;
  HRESULT SetCounterBoredDiameter(double iDiameter) override;
  HRESULT SetCounterBoredDepth(double iDepth) override;
  // The diameter check, then the depth check.
  HRESULT CreateChecks() override;
  HRESULT ActivateDepthCheck(int iOn) override { return SwitchCheck(2, 2, true, iOn); }
  HRESULT ActivateDiameterCheck(int iOn) override { return SwitchCheck(1, 1, false, iOn); }
};

// Countersunk: the drill, then a cone to the top edge, by mode: depth and angle, depth and
// diameter, or angle and diameter given.
class ZOVPrtCSHoleExt : public ZOVPrtHoleAdapterExt {
 public:
  using ZOVPrtHoleAdapterExt::ZOVPrtHoleAdapterExt;
  void CorrectUpToDepth(ZOVPrtHoleProfileInputs& ioInputs) override;
  void ComputePoints(const ZOVPrtHoleProfileInputs& iInputs, std::vector<double>& oPoints) override;
  HRESULT GetCounterSunkAngle(ZOVIVogParm_var& oAngle) override;
  HRESULT GetCounterSunkAngle(double& oAngle) override;
  HRESULT GetCounterSunkDepth(ZOVIVogParm_var& oDepth) override;
  HRESULT GetCounterSunkDepth(double& oDepth) override;
  HRESULT SetCounterSunkAngle(double iAngle) override;
  HRESULT SetCounterSunkDepth(double iDepth) override;
  HRESULT GetCounterSunkMode(int& oMode) override;
  HRESULT SetCounterSunkMode(const int& iMode) override;
  HRESULT GetCounterSunkDiameter(double& oDiameter) override;
  HRESULT GetCounterSunkDiameter(ZOVIVogParm_var& oDiameter) override;
  HRESULT SetCounterSunkDiameter(const double& iDiameter) override;
  // The depth check alone.
  HRESULT CreateChecks() override;
  HRESULT ActivateDepthCheck(int iOn) override { return SwitchCheck(1, 1, true, iOn); }

 private:
  // The countersink's depth and top radius of the mode.
  void Cone(const ZOVPrtHoleProfileInputs& iInputs, double& oDepth, double& oRadius);
};

// Counterdrilled: the drill, a cone from the drill to the counterdrill diameter (mode 0) or to a
// separate countersink diameter below a flat step (mode 1), then the counterdrill of depth c.
class ZOVPrtCDHoleExt : public ZOVPrtHoleAdapterExt {
 public:
  using ZOVPrtHoleAdapterExt::ZOVPrtHoleAdapterExt;
  void CorrectUpToDepth(ZOVPrtHoleProfileInputs& ioInputs) override;
  void ComputePoints(const ZOVPrtHoleProfileInputs& iInputs, std::vector<double>& oPoints) override;
  HRESULT GetCounterDrilledDiameter(ZOVIVogParm_var& oDiameter) override;
  HRESULT GetCounterDrilledDiameter(double& oDiameter) override;
  HRESULT GetCounterDrilledAngle(ZOVIVogParm_var& oAngle) override;
  HRESULT GetCounterDrilledAngle(double& oAngle) override;
  HRESULT GetCounterDrilledDepth(ZOVIVogParm_var& oDepth) override;
  HRESULT GetCounterDrilledDepth(double& oDepth) override;
  HRESULT SetCounterDrilledDiameter(double iDiameter) override;
  HRESULT SetCounterDrilledAngle(double iAngle) override;
  HRESULT SetCounterDrilledDepth(double iDepth) override;
  HRESULT SetCounterDrilledMode(const int& iMode) override;
  HRESULT SetCounterDrilledSinkDiameter(const double& iDiameter) override;
  HRESULT GetCounterDrilledMode(int& oMode) override;
  HRESULT GetCounterDrilledSinkDiameter(double& oDiameter) override;
  HRESULT GetCounterDrilledSinkDiameter(ZOVIVogParm_var& oDiameter) override;
  // The diameter check, then the depth check.
  HRESULT CreateChecks() override;
  HRESULT ActivateDepthCheck(int iOn) override { return SwitchCheck(2, 2, true, iOn); }
  HRESULT ActivateDiameterCheck(int iOn) override { return SwitchCheck(1, 1, false, iOn); }
};

#endif
