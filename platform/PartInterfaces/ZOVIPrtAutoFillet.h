#ifndef ZOVIPrtAutoFillet_h
#define ZOVIPrtAutoFillet_h
// An automatic fillet: the faces to fillet, functional surfaces, slivers and their faces, part
// elements, support surface, fillet, round and curvature radii with their activations and threshold,
// the relation between the radii, the workshop and material side, and the part's defaults for every
// automatic fillet. None of the operations builds; status 0, E_FAIL without attribute access.
#include "ZOVIShape.h"
#include "ZOVIVogParm.h"
#include "ZOVIVogRelation.h"
#include "ZOVTopology.h"

#define ZOVIPrtAutoFillet_OPS(X)                                                                      \
  /* Lists: a getter appends, a setter appends and aggregates, a remover takes one value out. */     \
  X(HRESULT, GetFuncSurface, (ZOVListValZOVISpecObject_var & ioList), (ioList))                      \
  X(HRESULT, SetFuncSurface, (const ZOVListValZOVISpecObject_var* iList), (iList))                   \
  X(HRESULT, RemoveFuncSurface, (const ZOVISpecObject_var& iObject), (iObject))                      \
  X(HRESULT, GetSlivers, (ZOVListValZOVISpecObject_var & ioList), (ioList))                          \
  X(HRESULT, SetSlivers, (const ZOVListValZOVISpecObject_var* iList), (iList))                       \
  X(HRESULT, RemoveSliver, (const ZOVISpecObject_var& iObject), (iObject))                           \
  X(HRESULT, GetPartElements, (ZOVListValZOVISpecObject_var & ioList), (ioList))                     \
  /* Aggregated only when asked; E_INVALIDARG for no list. */                                        \
  X(HRESULT, SetPartElements, (const ZOVListValZOVISpecObject_var* iList, int iAggregate), (iList, iAggregate)) \
  /* Out of the children only for a B-rep reference (else E_FAIL); E_INVALIDARG for none. */         \
  X(HRESULT, RemovePartElement, (const ZOVISpecObject_var& iObject), (iObject))                      \
  X(HRESULT, GetRoundRadiusValue, (double& oValue), (oValue))                                        \
  X(HRESULT, SetRoundRadiusValue, (const double& iValue), (iValue))                                  \
  /* An older fillet radius parameter is moved to the newer attribute on first read. */               \
  X(HRESULT, GetAutoFilletRadiusValue, (double& oValue), (oValue))                                   \
  X(HRESULT, SetAutoFilletRadiusValue, (const double& iValue), (iValue))                             \
  X(HRESULT, GetCurvatureThresholdPercent, (int& oPercent), (oPercent))                              \
  X(HRESULT, SetCurvatureThresholdPercent, (int iPercent), (iPercent))                               \
  X(HRESULT, GetRoundRadius, (ZOVIVogParm_var & oParm), (oParm))                                     \
  X(HRESULT, GetAutoFilletRadius, (ZOVIVogParm_var & oParm), (oParm))                                \
  X(HRESULT, GetCurvatureThresholdParameter, (ZOVIVogParm_var & oParm), (oParm))                     \
  X(HRESULT, GetRoundRadiusActivation, (int& oActivation), (oActivation))                            \
  /* 1 when the value is stored already (nothing written). */                                        \
  X(HRESULT, SetRoundRadiusActivation, (const int& iActivation), (iActivation))                      \
  X(HRESULT, GetCurvatureWarningActivation, (int& oActivation), (oActivation))                       \
  X(HRESULT, SetCurvatureWarningActivation, (int iActivation), (iActivation))                        \
  X(HRESULT, GetFilletRelation, (ZOVIVogRelation_var & oRelation), (oRelation))                      \
  /* The round radius activation, and the relation activated (1) or deactivated (0); E_FAIL for     \
     other values and without relation. */                                                           \
  X(HRESULT, ActivateFilletRelation, (int iActivation), (iActivation))                               \
  X(HRESULT, GetFacesToFillet, (ZOVListValZOVISpecObject_var & ioList), (ioList))                    \
  X(HRESULT, SetFacesToFillet, (const ZOVListValZOVISpecObject_var& iList), (iList))                 \
  X(HRESULT, RemoveFaceToFillet, (const ZOVISpecObject_var& iObject), (iObject))                     \
  /* Part-level settings: a read leaves the value when the part holds none. */                       \
  X(HRESULT, GetAutoFilletRadiusSetting, (double& oValue), (oValue))                                 \
  X(HRESULT, SetAutoFilletRadiusSetting, (double iValue), (iValue))                                  \
  X(HRESULT, GetRoundRadiusSetting, (double& oValue), (oValue))                                      \
  X(HRESULT, SetRoundRadiusSetting, (double iValue), (iValue))                                       \
  X(HRESULT, GetReservedSetting, (), ())                                                             \
  X(HRESULT, SetReservedSetting, (), ())                                                             \
  X(HRESULT, GetRoundRadiusActivationSetting, (int& oValue), (oValue))                               \
  X(HRESULT, SetRoundRadiusActivationSetting, (int iValue), (iValue))                                \
  X(HRESULT, GetCurvatureRadiusValue, (double& oValue), (oValue))                                    \
  X(HRESULT, GetCurvatureRadius, (ZOVIVogParm_var & oParm), (oParm))                                 \
  X(HRESULT, SetCurvatureRadiusValue, (double iValue), (iValue))                                     \
  X(HRESULT, GetCurvatureWarningActivationSetting, (int& oValue), (oValue))                          \
  X(HRESULT, SetCurvatureWarningActivationSetting, (int iValue), (iValue))                           \
  X(HRESULT, GetCurvatureRadiusSetting, (double& oValue), (oValue))                                  \
  X(HRESULT, SetCurvatureRadiusSetting, (double iValue), (iValue))                                   \
  /* The curvature radius, when missing: the threshold's percentage of the smaller radius. */        \
  X(HRESULT, InitCurvatureRadius, (), ())                                                            \
  X(HRESULT, CreateSliverFaceList, (), ())                                                           \
  X(HRESULT, SetSliverFaces, (const ZOVListPtrZOVFace& iFaces), (iFaces))                            \
  X(HRESULT, GetSliverFaces, (ZOVListValZOVBaseUnknown_var & ioFaces), (ioFaces))                    \
  X(HRESULT, RemoveSliverFaceList, (), ())                                                           \
  /* 0 solid, 1 shape (a stored -1 reads 0). */                                                      \
  X(HRESULT, GetAutoFilletWorkshop, (int& oWorkshop), (oWorkshop))                                   \
  X(HRESULT, SetAutoFilletWorkshop, (int iWorkshop), (iWorkshop))                                    \
  X(HRESULT, GetSupportSurface, (ZOVISpecObject_var & oSurface), (oSurface))                         \
  X(HRESULT, SetSupportSurface, (const ZOVISpecObject_var& iSurface), (iSurface))                    \
  X(HRESULT, GetMaterialSide, (int& oSide), (oSide))                                                 \
  X(HRESULT, SetMaterialSide, (int iSide), (iSide))
#define ZOVIPrtAutoFillet_ALLOPS(X) ZOVIShape_ALLOPS(X) ZOVIPrtAutoFillet_OPS(X)
ZOVDeclareInterface(ZOVIPrtAutoFillet, ZOVIShape, ZOVIShape_ALLOPS, ZOVIPrtAutoFillet_OPS, "")

#endif
