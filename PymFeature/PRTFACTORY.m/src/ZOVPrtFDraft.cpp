#include "ZOVPrtFDraft.h"

#include <cmath>

#include "ZOVExtremeScaleServices.h"
#include "ZOVIDraft.h"
#include "ZOVILudFactory.h"
#include "ZOVIParmManipulator.h"
#include "ZOVIPrtDraft.h"
#include "ZOVIVogParmFactory.h"
#include "ZOVPrtErrors.h"
#include "ZOVPrtDataModelServices.h"
#include "ZOVPrtFRecipe.h"
#include "ZOVPrtKnowledgeServices.h"
#include "ZOVPrtStartUpNames.h"
#include "ZOVSrmEnvValueManager.h"

namespace {

// Read once at loading: when set, the surface-design library makes the drafts of the first two forms
// and the default draft itself, without pulling-direction sub-features.
const bool kSurfaceDesignDraft = ZOVSrmEnvValueManager::IsSurfacicVariableSet("Yub_LudDRAFT_Nobrel", 0) != 0;

// Bounds of -90 to 90 degrees, steps and proposed values of a draft angle.
void BoundAngle(const ZOVIVogParmFactory_var& iFactory, const ZOVIVogParm_var& iParm) {
  if (!iFactory || !iParm) return;
  ZOVIParmManipulator_var m = iFactory->CreateParmManipulator();
  if (!m) return;
  m->SetBounds(-90, 2, 90, 2);
  for (double step : {0.5, 1.0, 2.0}) m->SetStep(step);
  for (double value : {5.0, 7.0, 10.0, 15.0}) m->AddValue(value);
  iParm->SetManipulator(m.get());
}

// The end of a creation: configuration, creation state, orientation along the wanted direction.
ZOVISpecObject_var Complete(const ZOVISpecObject_var& iDraft, const ZOVIPrtDraft_var& iPart, const double* iWanted) {
  ZOVPrtFRecipe::Stamp(iDraft);
  iPart->SetCreationState(0, 1);
  ZOVPrtFDraft::OrientPullingDirection(iPart, iWanted);
  return iDraft;
}

// The definition a draft of one angle is given whatever the values.
void SetOneAngleDefinition(const ZOVIPrtDraft_var& iDraft, const ZOVListValZOVISpecObject_var* iFaces, int iSecondOption,
                           const ZOVISpecObject_var& iSecondElement, int iIndexedOption,
                           const ZOVISpecObject_var& iThirdElement, int iDraftForm) {
  iDraft->SetDraftForm(iDraftForm, 1);
  iDraft->SetElementList(iFaces);
  iDraft->SetSecondOption(iSecondOption);
  iDraft->SetSecondElement(iSecondElement, 1);
  iDraft->SetIndexedOption(iIndexedOption, 1);
  iDraft->SetThirdElement(iThirdElement);
}

}  // namespace

void ZOVPrtFDraft::InitLengthParm(const ZOVIContainer_var& iContainer, const ZOVIPrtDraft_var& iDraft) {
  iDraft->SetLength(0.1 * ZOVExtremeScaleServices::GetScaleFactor(iContainer.get()));
  ZOVIVogParm_var length;
  ZOVIVogParmFactory_var parms(iContainer.get());
  if (SUCCEEDED(iDraft->GetLengthParm(length)) && parms)
    if (ZOVIParmManipulator_var m = parms->CreateParmManipulator()) {
      m->SetBounds(0, 2, 0, 0);
      length->SetManipulator(m.get());
    }
}

void ZOVPrtFDraft::OrientPullingDirection(const ZOVIPrtDraft_var& iDraft, const double* iWanted) {
  if (!iDraft || !iWanted) return;
  double v[3] = {1, 0, 0};
  if (FAILED(iDraft->GetPullingDirection(1, v, 0))) return;
  const float dot = (float)(v[0] * iWanted[0] + v[1] * iWanted[1] + v[2] * iWanted[2]);
  if (dot < 0.0f) {
    iDraft->StartDirectionChange();
    iDraft->SetDirectionReversal(1);
    iDraft->EndDirectionChange();
  }
}

void ZOVPrtFDraft::CreateAngleParm(ZOVIVogParm_var& oParm, const ZOVIPrtDraft_var& iDraft, double iValue, int iIndex) {
  iDraft->GetAngleParm(oParm, iIndex);
  if (oParm) return;
  const char* name = iIndex == 1 ? strDraftAngle : iIndex == 2 ? strDraftAngle2 : "";
  ZOVISpecObject_var draft(iDraft.get());
  ZOVPrtKnowledgeServices::CreateAngle(oParm, name, draft, iValue);
  if (!oParm) return;
  ZOVPrtDataModelServices::SetSpecFromAttrAccess(draft, name, ZOVISpecObject_var(oParm.get()), 1, 0);
  if (ZOVIParmAsStored_var stored = ZOVIParmAsStored_var(oParm.get())) stored->ValuateStored(iValue);
}

void ZOVPrtFDraft::CreateAngleParms(const ZOVIContainer_var& iContainer, const ZOVIPrtDraft_var& iDraft, double iAngle) {
  ZOVIVogParmFactory_var parms(iContainer.get());
  ZOVIVogParm_var first, second;
  CreateAngleParm(first, iDraft, iAngle, 1);
  CreateAngleParm(second, iDraft, iAngle, 2);
  if (ZOVIParmAsStored_var stored = ZOVIParmAsStored_var(first.get())) {
    stored->ValuateStored(iAngle);
    BoundAngle(parms, first);
  }
  if (ZOVIParmAsStored_var stored = ZOVIParmAsStored_var(second.get())) {
    second->SetSecondaryState(0);
    stored->ValuateStored(iAngle);
    BoundAngle(parms, second);
  }
}

void ZOVPrtFDraft::LoadParamStartUp(ZOVISpecObject_var& oStartUp, ZOVIContainer_var iContainer) {
  oStartUp = LookUpStartUp(iContainer, strLudDraftParam, ZOVPrtDraftCatalog);
}

void ZOVPrtFDraft::LoadResultingCurveStartUp(ZOVISpecObject_var& oStartUp, ZOVIContainer_var iContainer) {
  oStartUp = LookUpStartUp(iContainer, strLudDraftResultingCurve, ZOVPrtDraftCatalog);
}

void ZOVPrtFDraft::LoadSubDomainStartUp(ZOVISpecObject_var& oStartUp, ZOVIContainer_var iContainer) {
  oStartUp = LookUpStartUp(iContainer, strLudDraftSubDomain, ZOVPrtDraftCatalog);
}

ZOVISpecObject_var ZOVPrtFDraft::InstanciateDraft(const ZOVIContainer_var& iContainer, int iDirections) {
  MakeSureOfGenericStartUp(iContainer, "MfContextualFeature");
  LookUpStartUp(iContainer, strDraft);
  ZOVISpecObject_var draft = Instanciate(iContainer, strDraft);
  ZOVIPrtDraft_var part(draft.get());
  if (!part) return draft;
  LookUpStartUp(iContainer, strDraftPullingDirectionVector);
  for (int side = 1; side <= iDirections; ++side)
    if (ZOVISpecObject_var direction = Instanciate(iContainer, strDraftPullingDirectionVector, side == 1 ? "PullDir" : "PullDir2"))
      part->SetPullingDirectionElement(direction, side);
  return draft;
}

ZOVISpecObject_var ZOVPrtFDraft::SurfaceDesignDraft(const ZOVIContainer_var& iContainer, int iContext, int iDefault) {
  ZOVIPrtDraft_var made;
  if (ZOVILudPrivateFactory_var factory = ZOVILudPrivateFactory_var(iContainer.get())) factory->CreateDraft(made, iContext, iDefault);
  return ZOVISpecObject_var(made.get());
}

HRESULT ZOVPrtFDraft::InsertDraft(const ZOVISpecObject_var& iTarget, const ZOVISpecObject_var& iDraft, int iContext) {
  if (iContext == 5) return S_OK;
  if (iContext == 1 || iContext == 4) {
    if (ZOVIDraft_var d = ZOVIDraft_var(iDraft.get())) d->SetContext(iContext);
    return ZOVPrtFRecipe::InsertInContext(iDraft, iTarget, iContext);
  }
  ZOVPrtFRecipe::InsertInProceduralView(iDraft, ZOVISpecObject_var());
  return S_OK;
}

ZOVISpecObject_var ZOVPrtFDraft::CreateDraft(ZOVIContainer_var iContainer, const ZOVListValZOVISpecObject_var* iFaces,
                                             int iSecondOption, const ZOVListValZOVISpecObject_var* iSecondFaces,
                                             int iIndexedOption, ZOVISpecObject_var iThirdElement,
                                             const double* iPullingDirection, ZOVISpecObject_var iReferenceElement,
                                             int iDraftForm, double iAngle, int iFirstOption, int iFifthOption,
                                             int iContext, ZOVISpecObject_var iTarget) {
  ZOVISpecObject_var draft = kSurfaceDesignDraft ? SurfaceDesignDraft(iContainer, iContext, 0) : InstanciateDraft(iContainer, 2);
  ZOVIPrtDraft_var part(draft.get());
  if (!draft || !part) return ZOVISpecObject_var();
  InsertionScope insertion(draft);
  if (!kSurfaceDesignDraft && FAILED(InsertDraft(iTarget, draft, iContext))) {
    ZOVPrtFRecipe::Remove(draft);
    return ZOVISpecObject_var();
  }
  if (iPullingDirection) {
    part->SetPullingDirection(iPullingDirection, 1, 1);
    // The second side looks the other way, as a unit vector; against a zero direction it takes x.
    const double n2 = iPullingDirection[0] * iPullingDirection[0] + iPullingDirection[1] * iPullingDirection[1] +
                      iPullingDirection[2] * iPullingDirection[2];
    double opposite[3] = {1.0, 0.0, 0.0};
    if (n2 != 0.0) {
      const double scale = n2 == 1.0 ? 1.0 : 1.0 / std::sqrt(n2);
      for (int i = 0; i < 3; ++i) opposite[i] = -iPullingDirection[i] * scale;
    }
    part->SetPullingDirection(opposite, 2, 1);
  }
  if (iReferenceElement) part->SetReferenceElement(iReferenceElement, 1, 1);
  ZOVIVogParmFactory_var parms(iContainer.get());
  CreateAngleParms(iContainer, part, iAngle);
  if (iDraftForm != 0) part->SetDraftForm(iDraftForm, 1);
  part->SetFirstOption(iFirstOption);
  if (iFaces && iFaces->Size()) part->SetElementList(iFaces);
  if (iSecondOption != 0) part->SetSecondOption(iSecondOption);
  if (iSecondFaces && iSecondFaces->Size()) part->SetSecondElementList(iSecondFaces, 1);
  part->SetFifthOption(iFifthOption);
  part->SetIndexedOption(iIndexedOption, 1);
  if (iThirdElement) part->SetThirdElement(iThirdElement);
  InitLengthParm(iContainer, part);
  return Complete(draft, part, iPullingDirection);
}

ZOVISpecObject_var ZOVPrtFDraft::CreateDraft(ZOVIContainer_var iContainer, const ZOVListValZOVISpecObject_var* iFaces,
                                             int iSecondOption, const ZOVListValZOVISpecObject_var* iSecondFaces,
                                             int iIndexedOption, ZOVISpecObject_var iThirdElement,
                                             const double* iPullingDirection, int iDraftMode,
                                             ZOVISpecObject_var iReferenceElement, int iDraftForm, double iAngle,
                                             int iFirstOption, int iFifthOption, int iFormSwitch) {
  ZOVISpecObject_var draft = kSurfaceDesignDraft ? SurfaceDesignDraft(iContainer, iDraftMode, 0) : InstanciateDraft(iContainer, 2);
  ZOVIPrtDraft_var part(draft.get());
  if (!draft || !part) return ZOVISpecObject_var();
  InsertionScope insertion(draft);
  if (!kSurfaceDesignDraft) ZOVPrtFRecipe::InsertInProceduralView(draft, ZOVISpecObject_var());
  part->SetDraftMode(iDraftMode);
  if (iPullingDirection) part->SetPullingDirection(iPullingDirection, 1, 1);
  if (iReferenceElement) part->SetReferenceElement(iReferenceElement, 1, 1);
  ZOVIVogParmFactory_var parms(iContainer.get());
  CreateAngleParms(iContainer, part, iAngle);
  if (iDraftMode == 0) {
    part->SetDraftForm(iDraftForm == 0 && iFormSwitch == 1 ? 3 : iDraftForm, 1);
    part->SetFirstOption(iFirstOption);
  }
  if (iSecondOption != 0) part->SetSecondOption(iSecondOption);
  InitLengthParm(iContainer, part);
  if (iSecondFaces && iSecondFaces->Size()) part->SetSecondElementList(iSecondFaces, 1);
  part->SetFifthOption(iFifthOption);
  part->SetIndexedOption(iIndexedOption, 1);
  if (iThirdElement) part->SetThirdElement(iThirdElement);
  part->SetElementList(iFaces);
  return Complete(draft, part, iPullingDirection);
}

ZOVISpecObject_var ZOVPrtFDraft::CreateDraft(ZOVIContainer_var iContainer, const ZOVListValZOVISpecObject_var* iFaces,
                                             int iSecondOption, ZOVISpecObject_var iSecondElement, int iIndexedOption,
                                             ZOVISpecObject_var iThirdElement, const double* iPullingDirection,
                                             const void*, int iDraftForm, double iAngle) {
  ZOVISpecObject_var draft = InstanciateDraft(iContainer, 1);
  ZOVIPrtDraft_var part(draft.get());
  if (!draft || !part) return ZOVISpecObject_var();
  InsertionScope insertion(draft);
  ZOVPrtFRecipe::InsertInProceduralView(draft, ZOVISpecObject_var());
  part->SetPullingDirection(iPullingDirection, 1, 0);
  ZOVIVogParm_var angle;
  CreateAngleParm(angle, part, iAngle, 1);
  part->SetAngle(iAngle, 1);
  ZOVIVogParmFactory_var parms(iContainer.get());
  if (angle && parms)
    if (ZOVIParmManipulator_var m = parms->CreateParmManipulator()) {
      m->SetRange(-90, ZOVVog::True, 90, ZOVVog::True);
      angle->SetManipulator(m.get());
    }
  SetOneAngleDefinition(part, iFaces, iSecondOption, iSecondElement, iIndexedOption, iThirdElement, iDraftForm);
  return Complete(draft, part, iPullingDirection);
}

ZOVISpecObject_var ZOVPrtFDraft::CreateDraft(ZOVIContainer_var iContainer, const ZOVListValZOVISpecObject_var* iFaces,
                                             int iSecondOption, ZOVISpecObject_var iSecondElement, int iIndexedOption,
                                             ZOVISpecObject_var iThirdElement, const double* iPullingDirection,
                                             ZOVISpecObject_var iReferenceElement, int iDraftForm, double iAngle,
                                             int iFirstOption, int iContext, ZOVISpecObject_var iTarget) {
  ZOVISpecObject_var draft = InstanciateDraft(iContainer, 1);
  ZOVIPrtDraft_var part(draft.get());
  if (!draft || !part) return ZOVISpecObject_var();
  InsertionScope insertion(draft);
  if (FAILED(InsertDraft(iTarget, draft, iContext))) {
    ZOVPrtFRecipe::Remove(draft);
    return ZOVISpecObject_var();
  }
  part->SetReferenceElement(iReferenceElement, 1, 1);
  part->SetPullingDirection(iPullingDirection, 1, 0);
  ZOVIVogParm_var angle;
  CreateAngleParm(angle, part, iAngle, 1);
  part->SetAngle(iAngle, 1);
  BoundAngle(ZOVIVogParmFactory_var(iContainer.get()), angle);
  part->SetFirstOption(iFirstOption);
  SetOneAngleDefinition(part, iFaces, iSecondOption, iSecondElement, iIndexedOption, iThirdElement, iDraftForm);
  return Complete(draft, part, iPullingDirection);
}

ZOVISpecObject_var ZOVPrtFDraft::CreateDefaultDraft(ZOVIContainer_var iContainer) {
  if (kSurfaceDesignDraft) return SurfaceDesignDraft(iContainer, 0, 1);
  ZOVISpecObject_var draft = InstanciateDraft(iContainer, 2);
  ZOVIPrtDraft_var part(draft.get());
  if (!draft || !part) return ZOVISpecObject_var();
  ZOVPrtFRecipe::InsertInProceduralView(draft, ZOVISpecObject_var());
  if (part->GetPullingDirectionElement(1)) part->SetCreationState(0, 1);
  for (int side : {1, 2}) part->SetDraftForm(1, side);
  part->SetThirdOption(3);
  part->SetFourthOption(1);
  for (int side : {1, 2}) part->SetAngle(5, side);
  part->SetLength(0.1 * ZOVExtremeScaleServices::GetScaleFactor(iContainer.get()));
  ZOVPrtFRecipe::Stamp(draft);
  return draft;
}

ZOVISpecObject_var ZOVPrtFDraft::CreateDraftWithTwoAngles(ZOVIContainer_var iContainer) {
  return CreateDefaultDraft(iContainer);
}
