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
  HRESULT GetTaperAngleParm(ZOVIVogParm_var& oAngle) override;
  HRESULT GetTaperAngle(double& oAngle) override;
  HRESULT SetTaperAngle(double iAngle) override;
};

// Counterbored: the drill, then the counterbore of diameter B and depth b (the origin at its bottom
// for anchor 1).
class ZOVPrtCBHoleExt : public ZOVPrtHoleAdapterExt {
 public:
  using ZOVPrtHoleAdapterExt::ZOVPrtHoleAdapterExt;
  void CorrectUpToDepth(ZOVPrtHoleProfileInputs& ioInputs) override;
  void ComputePoints(const ZOVPrtHoleProfileInputs& iInputs, std::vector<double>& oPoints) override;
  HRESULT GetCBDiameterParm(ZOVIVogParm_var& oDiameter) override;
  HRESULT GetCBDiameter(double& oDiameter) override;
  HRESULT GetCBDepthParm(ZOVIVogParm_var& oDepth) override;
  HRESULT GetCBDepth(double& oDepth) override;
  HRESULT SetCBDiameter(double iDiameter) override;
  HRESULT SetCBDepth(double iDepth) override;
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
  HRESULT GetCSAngleParm(ZOVIVogParm_var& oAngle) override;
  HRESULT GetCSAngle(double& oAngle) override;
  HRESULT GetCSDepthParm(ZOVIVogParm_var& oDepth) override;
  HRESULT GetCSDepth(double& oDepth) override;
  HRESULT SetCSAngle(double iAngle) override;
  HRESULT SetCSDepth(double iDepth) override;
  HRESULT GetCSMode(int& oMode) override;
  HRESULT SetCSMode(const int& iMode) override;
  HRESULT GetCSDiameter(double& oDiameter) override;
  HRESULT GetCSDiameterParm(ZOVIVogParm_var& oDiameter) override;
  HRESULT SetCSDiameter(const double& iDiameter) override;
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
  HRESULT GetCDDiameterParm(ZOVIVogParm_var& oDiameter) override;
  HRESULT GetCDDiameter(double& oDiameter) override;
  HRESULT GetCDAngleParm(ZOVIVogParm_var& oAngle) override;
  HRESULT GetCDAngle(double& oAngle) override;
  HRESULT GetCDDepthParm(ZOVIVogParm_var& oDepth) override;
  HRESULT GetCDDepth(double& oDepth) override;
  HRESULT SetCDDiameter(double iDiameter) override;
  HRESULT SetCDAngle(double iAngle) override;
  HRESULT SetCDDepth(double iDepth) override;
  HRESULT SetCDMode(const int& iMode) override;
  HRESULT SetCDCounterSunkDiameter(const double& iDiameter) override;
  HRESULT GetCDMode(int& oMode) override;
  HRESULT GetCDCounterSunkDiameter(double& oDiameter) override;
  HRESULT GetCDCounterSunkDiameterParm(ZOVIVogParm_var& oDiameter) override;
  // The diameter check, then the depth check.
  HRESULT CreateChecks() override;
  HRESULT ActivateDepthCheck(int iOn) override { return SwitchCheck(2, 2, true, iOn); }
  HRESULT ActivateDiameterCheck(int iOn) override { return SwitchCheck(1, 1, false, iOn); }

 private:
  // The countersink diameter parameter of the type object, made when it has none.
  void CreateCounterSunkDiameterParm();
};

#endif
