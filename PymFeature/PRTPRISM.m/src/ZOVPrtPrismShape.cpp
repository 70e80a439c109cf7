// The prism builder's shape computation, its procedural report and the journal clean-up.
#include <cmath>
#include <memory>

#include "ZOVIMechanicalProperties.h"
#include "ZOVIMfBRep.h"
#include "ZOVIMfProcReport.h"
#include "ZOVIMfSynchroFailureReportMng.h"
#include "ZOVIPrism.h"
#include "ZOVIPrtAxis1.h"
#include "ZOVIPrtContainer.h"
#include "ZOVIPrtContour.h"
#include "ZOVIPrtManageFeatBuild.h"
#include "ZOVIPrtPrism.h"
#include "ZOVIPrtPrismProfile.h"
#include "ZOVIPrtProfile.h"
#include "ZOVIShape.h"
#include "ZOVIShapeFeatureProperties.h"
#include "ZOVIShapeInOutAccess.h"
#include "ZOVISketch.h"
#include "ZOVIUpdateError.h"
#include "ZOVKeySetPym.h"
#include "ZOVMfAlgoConfigServices.h"
#include "ZOVMfProcReportErrors.h"
#include "ZOVMsgCatalog.h"
#include "ZOVPrtErrors.h"
#include "ZOVPrtGeneralBuildServices.h"
#include "ZOVPrtPrism.h"
#include "ZOVPrtPrismLimitData.h"
#include "ZOVPrtPrismOpMngmentInput.h"
#include "ZOVPrtPrismOpMngmentResult.h"
#include "ZOVPrtOperatorManager.h"
#include "ZOVPrtSwitches.h"
#include "ZOVRoxJournal.h"
#include "ZOVTopData.h"
#include "ZOVTopOperatorErrors.h"
#include "ZOVTopPrism.h"

namespace {

const WhichScope kPrismScope = 1;
const char kAllTopoError[] = "TopOpInAllTopo_ERR_7505";

#define ZOV_PRISM_THROW(Cls, Key) ZOVThrow(new Cls(Key))

// Releases a configuration at the end of a scope unless handed over.
struct ConfigHolder {
  ZOVSoftwareConfiguration* config = nullptr;
  ~ConfigHolder() { Reset(); }
  void Reset() {
    if (config) config->Release();
    config = nullptr;
  }
};

// The profile check's code turned into the prism build's input error (nothing for a thin solid
// whose profile is only open).
void ThrowProfileError(int iCode, int iThin, const ZOVIPrtProfile_var& iProfile) {
  switch (iCode) {
    case 0x20002:
      if (!iThin) ZOV_PRISM_THROW(ZOVPrtSketchInputError, "PrtSketchInp10");
      return;
    case 0x20004:
    case 0x30004:
      if (!iThin) ZOV_PRISM_THROW(ZOVPrtProfileInputError, "PrtProfileInp4");
      return;
    case 0x20006:
    case 0x30002:
      ZOV_PRISM_THROW(ZOVPrtProfileInputError, "PrtProfileInp2");
    default:
      break;
  }
  ZOVISpecObject_var first;
  if (iProfile && iProfile->GetNbElements() > 0) iProfile->GetElement(1, first);
  bool sketch = first && ZOVISketch_var(first.get());
  if (iCode == 0x20001 && !sketch) ZOV_PRISM_THROW(ZOVPrtProfileInputError, "PrtProfileInp3");
  ZOVIMechanicalProperties_var properties(sketch ? first.get() : nullptr);
  if (properties && properties->IsInactive()) ZOV_PRISM_THROW(ZOVPrtSketchInputError, "PrtSketchInp11");
  ZOV_PRISM_THROW(ZOVPrtProfileInputError, "PrtProfileInp1");
}

// Relimitation mode of the operator: 1 for a feature that needs the old shape, else from the
// level of ModifPrismRelimit; the force_relim switches win, the highest first.
int RelimitationMode(bool iOldShape, int iLevel) {
  int mode = 2;
  if (iOldShape) {
    mode = 1;
  } else if (iLevel == 1) {
    mode = 3;
  } else if (iLevel == 2) {
    mode = 4;
  } else if (iLevel >= 3 && iLevel <= 6) {
    mode = 5;
  }
  if (ZOVPrtSwitch(ZOVSwitch_force_relim_4)) return 4;
  if (ZOVPrtSwitch(ZOVSwitch_force_relim_3)) return 3;
  if (ZOVPrtSwitch(ZOVSwitch_force_relim_2)) return 2;
  if (ZOVPrtSwitch(ZOVSwitch_force_relim_1)) return 1;
  return mode;
}

// A journal list's copy (same configuration, its own items).
ZOVRoxJournalList* CopyOf(const ZOVRoxJournalList* iJournal) {
  if (!iJournal) return nullptr;
  ZOVRoxJournal* copy = iJournal->Duplicate();
  ZOVRoxJournalList* list = copy ? copy->CastToReportList() : nullptr;
  if (!list) delete copy;
  return list;
}

// A new update error carrying a caught error's key, catalog, identifier and message.
ZOVMfErrUpdate* UpdateErrorOf(ZOVError* iCaught, const ZOVUnicodeString& iDiagnostic) {
  auto* update = new ZOVMfErrUpdate(iCaught->GetNLSMessageId(), iCaught->GetMsgCatalog(), iCaught->GetId());
  update->SetDiagnostic(iDiagnostic);
  return update;
}

// The B-rep specifications of the feature that no longer select anything.
void AddFeaturesAtFault(ZOVBaseUnknown* iOwner, ZOVMfErrUpdate* ioUpdate) {
  ZOVIShapeFeatureProperties_var properties(iOwner);
  if (!properties) return;
  ZOVListValZOVIMmiUseMfBRep_var breps;
  try {
    GiveMeYourBRepSpecificationsJubQel(properties.get(), breps);
    for (int i = 1; i <= breps.Size(); ++i) {
      ZOVIMfBRep_var brep(breps[i].get());
      if (brep && !brep->IsValid(NULL_var)) ioUpdate->AddSickFeature(brep.get());
    }
  } catch (ZOVError* e) {
    e->Flush();
  }
}

// Normalised copy; a null vector stays null.
ZOVMathVector Unit(const ZOVMathVector& iVector) {
  double sq = iVector.SquareNorm();
  if (sq == 0.0 || sq == 1.0) return iVector;
  return iVector / std::sqrt(sq);
}

}  // namespace

// ---------------------------------------------------------------------------------------------

int ZOVPrtPrism::ComputeShape(ZOVDynBooleanType iType, int iFlag, ZOVSoftwareConfiguration** ioConfiguration) {
  ZOVBaseUnknown* owner = GetOwner();
  ZOVISpecObject_var spec(owner);
  if (!spec) return 0;
  RegisterOperatorManager();
  ZOVIContainer_var container = spec->GetFeatContainer();
  ZOVIPrtContainer_var prtContainer(container.get());
  ZOVBaseUnknown_var geometric = prtContainer ? prtContainer->GetGeometricContainer() : ZOVBaseUnknown_var();
  ZOVGeoFactory* factory = dynamic_cast<ZOVGeoFactory*>(geometric.get());
  ZOVIMfSynchroFailureReportMng_var reportManager(prtContainer ? prtContainer->GetPart().get() : nullptr);
  ZOVIMfProcReport_var procReport(owner);
  ZOVIPrtManageFeatBuild_var manager(owner);
  ZOVIShapeInOutAccess_var inOut(owner);
  ZOVIPrtPrism_var prtPrism(owner);
  ZOVIPrism_var prism(owner);
  ZOVISpecAttrAccess_var access(owner);

  // 1. Start of the build.
  if (reportManager) reportManager->RemoveWarning(spec);
  {
    ZOVIUpdateError_var updateError(owner);
    if (updateError) updateError->UnsetUpdateError();
  }

  ConfigHolder config;
  ZOVPrtOperatorManager* opManager = nullptr;
  ZOVPrtPrismOpMngmentInput* input = nullptr;  // ours until handed to the manager
  ZOVPrtOpMngmentResult* result = nullptr;     // the manager's once given (or the reused one)
  bool recordsHanded = false;
  std::unique_ptr<ZOVTopPrism> op;
  std::unique_ptr<ZOVTopData> topData;
  ZOVRoxJournalList* opJournal = nullptr;       // ours until inserted into the report journal
  ZOVRoxJournalList* booleanJournal = nullptr;  // ours until handed to the build manager
  ZOVRoxJournalList* reportJournal = nullptr;   // the report's

  try {
    // Thin-solid values.
    double thickness1 = 0.0, thickness2 = 2.0;
    int neutralFiber = 0, thin = 0, mergeThin = 0;
    if (prism) {
      prism->GetThickness1(thickness1);
      prism->GetThickness2(thickness2);
      prism->GetNeutralFiber(neutralFiber);
      prism->GetThin(thin);
      prism->GetMergeThin(mergeThin);
    }

    // 2. Thin thickness.
    if (prtPrism && FAILED(prtPrism->CheckThinThickness()))
      ZOV_PRISM_THROW(ZOVPrtPrismInputError, "PrtPrismInp7");

    // 3. Build manager and configuration.
    if (!manager) ZOV_PRISM_THROW(ZOVPrtInternalError, "PrtInt5");
    manager->StartBuild();
    int deferred = manager->IsDeferredResult();
    config.config = ZOVMfAlgoConfigServices::GetConfiguration(spec);
    int level = 0;
    if (config.config) {
      config.config->AddModification(ModifPrismRelimit);
      level = config.config->GetModificationLevel(ModifPrismRelimit);
    }

    // 4. Effective boolean type.
    ZOVDynBooleanType booleanType = iType;
    int exchanged = GetInternalBooleanType(iType, booleanType);

    // 5. Direction present.
    if (!access) ZOV_PRISM_THROW(ZOVPrtInternalError, "PrtInt5");
    ZOVISpecAttrKey* directionKey = ZOVKeySetPym::GetKeyPrismDirection();
    ZOVISpecObject_var axisObject;
    if (access->HasAttribute(directionKey) && access->TestAttributeValue(directionKey))
      axisObject = access->GetSpecObject(directionKey);
    if (!axisObject) ZOV_PRISM_THROW(ZOVPrtInternalError, "PrtInt5");

    // 6. Profile.
    ZOVISpecObject_var profile = prism ? prism->GetProfile() : ZOVISpecObject_var();
    ZOVIPrtProfile_var profileItf(profile.get());
    ZOVIPrtPrismProfile_var prismProfile(profile.get());
    int surface = prtPrism ? prtPrism->IsProfileASurface() : 0;
    if (prism && !surface && prismProfile) {
      ZOVIShape_var shape(owner);
      int closedRequired = shape && shape->CheckInputShape() == 0 ? 1 : 0;
      int code = 0;
      if (!prismProfile->CheckProfile(closedRequired, code)) ThrowProfileError(code, thin, profileItf);
    }

    // 7. Closed profile.
    bool closed = true;
    if (prism && !surface && profileItf && profileItf->GetNbContours() == 1) {
      ZOVIPrtContour_var contour;
      profileItf->GetContour(1, contour);
      closed = contour && contour->IsClosed();
    }

    // 8. Direction.
    ZOVMathVector raw(1.0, 0.0, 0.0);
    ZOVIPrtAxis1_var axis(axisObject.get());
    if (axis) axis->GetDirection(raw);
    ZOVMathDirection direction;
    if (!surface) {
      if (raw.SquareNorm() == 0.0) ZOV_PRISM_THROW(ZOVPrtPrismInputError, "PrtPrismInp4");
      direction = raw;
      int reversed = 0;
      if (prtPrism && !prtPrism->CheckDirection(direction, reversed))
        ZOV_PRISM_THROW(ZOVPrtPrismInputError, "PrtPrismInp3");
    } else {
      ZOVMathVector unit = Unit(raw);
      if (unit.SquareNorm() == 0.0) ZOV_PRISM_THROW(ZOVPrtPrismInputError, "PrtPrismInp8");
      direction = unit;
    }

    // 9. Limits.
    ZOVPrtPrismLimitData endLimit, startLimit;
    auto limitUnder = [&](ZOVISpecAttrKey* iKey) {
      return access->HasAttribute(iKey) && access->TestAttributeValue(iKey) ? access->GetSpecObject(iKey)
                                                                               : ZOVISpecObject_var();
    };
    ZOVPrtReadPrismLimit(limitUnder(ZOVKeySetPym::GetKeyPrismEndLimit()), endLimit);
    ZOVPrtReadPrismLimit(limitUnder(ZOVKeySetPym::GetKeyPrismStartLimit()), startLimit);

    // 10. Empty prism.
    if (endLimit.mode == 0 && startLimit.mode == 0 && prtPrism && !prtPrism->CheckLengths())
      ZOV_PRISM_THROW(ZOVPrtPrismInputError, "PrtPrismInp1");

    // 11. Body entering the feature.
    ZOVBody_var bodyIn;
    if (!closed || !deferred) {
      ZOVISpecObject_var featureIn = inOut ? inOut->GetFeatureInOnCurrentContext() : ZOVISpecObject_var();
      if (featureIn) {
        bodyIn = dynamic_cast<ZOVBody*>(inOut->GetBodyInOnCurrentContext().get());
        if (bodyIn && !deferred && !ZOVPrtSwitch(ZOVSwitch_prt_no_both_mode_prism)) manager->RequestOperatorBoolean(1);
      } else if (!closed && !thin) {
        ZOV_PRISM_THROW(ZOVPrtSketchInputError, "PrtSketchInp10");
      }
    }

    // 12. Side of an open profile, outer value of a closed one.
    int open = 0, sideFlag = 1, outer = 1;
    if (prism) {
      if (!closed) {
        open = 1;
        int side = prism->GetSide();
        if (side == 0) prism->SetSide(1);
        sideFlag = side >= 0 ? 1 : 0;
      } else if (prism->GetOuter() != 0 && bodyIn && booleanType == ZOVBooleanRemoval) {
        outer = -1;
      }
    }

    // 13. Procedural report: the profile's elements and the limiting features.
    if (iFlag == 0) {
      if (!deferred) ZOVPrtGeneralBuildServices::DeleteScope(spec, kPrismScope);
      const char* profileKey = surface && level >= 4 ? MfKeyNone : MfKeyExtrudedFrom;
      ZOVListValZOVBaseUnknown_var objects;
      ZOVListValZOVUnicodeString keys;
      if (profileItf) {
        int n = profileItf->GetNbElements();
        for (int i = 1; i <= n; ++i) {
          ZOVISpecObject_var element;
          profileItf->GetElement(i, element);
          if (!element) continue;
          objects.Append(ZOVBaseUnknown_var(element.get()));
          keys.Append(profileKey);
        }
      }
      if (startLimit.mode != 0 && startLimit.feature) {
        objects.Append(startLimit.feature);
        keys.Append(startLimit.limitType == 3 ? MfKeyBottomGeometry : MfKeyBottom);
      }
      if (endLimit.mode != 0 && endLimit.feature) {
        objects.Append(endLimit.feature);
        keys.Append(endLimit.limitType == 3 ? MfKeyTopGeometry : MfKeyTop);
      }
      if (procReport) {
        if (SUCCEEDED(ZOVPrtGeneralBuildServices::CreateProcReport(spec, objects, keys, kPrismScope)))
          reportJournal = procReport->GetJournal();
      }
    }

    // 14. Operator boolean and current-solid modes.
    int operatorBoolean = manager->IsOperatorBoolean();
    int endMode = endLimit.mode, startMode = startLimit.mode;
    if (booleanType == ZOVBooleanUnion) {
      if (endMode == 4) endMode = 2;
      if (startMode == 4) startMode = 2;
    }

    // 15. Relimitation mode.
    int relimitation = RelimitationMode(OldShapeNecessity(), level);

    // 16. Reuse of an earlier identical run.
    ZOVBody* prismBody = nullptr;
    ZOVBody* booleanBody = nullptr;
    int invariant = 0;
    bool reused = false;
    opManager = manager->GetOperatorManager();
    if (!deferred && opManager) {
      input = new ZOVPrtPrismOpMngmentInput;
      FillProfileOpMngmentInput(profileItf, &input->ProfilePart);
      input->Direction = std::array<double, 3>{direction.GetX(), direction.GetY(), direction.GetZ()};
      input->StartValue = startLimit.extent;
      input->EndValue = endLimit.extent;
      input->ThinThickness1 = thickness1;
      input->ThinThickness2 = thickness2;
      input->NeutralFiber = (short)neutralFiber;
      input->ThinSolid = (short)thin;
      input->MergeThin = (short)mergeThin;
      input->RelimitationMode = (short)relimitation;
      input->OperatorBoolean = (signed char)operatorBoolean;
      auto recordLimit = [](const ZOVPrtPrismLimitData& iLimit, int iMode, std::optional<int>& oMode,
                            std::optional<double>& oValue, ZOVRawCollint& oTags, std::optional<int>& oBodyTag,
                            std::optional<int>& oSupport, std::optional<signed char>& oOffsetSet) {
        oMode = iMode;
        oValue = iLimit.extent;
        iLimit.GetTags(oTags);
        if (unsigned int tag = iLimit.GetBodyTag()) oBodyTag = (int)tag;
        oSupport = iLimit.mode != 0 ? iLimit.supportType : 0;
        oOffsetSet = (signed char)(iLimit.mode != 0 && iLimit.hasOffset ? 1 : 0);
      };
      recordLimit(endLimit, endMode, input->EndLimitingMode, input->EndLimitValue, input->EndLimitTags,
                  input->EndLimitingBodyTag, input->EndSupportType, input->EndOffsetSet);
      recordLimit(startLimit, startMode, input->StartLimitingMode, input->StartLimitValue, input->StartLimitTags,
                  input->StartLimitingBodyTag, input->StartSupportType, input->StartOffsetSet);
      input->BooleanType = (int)booleanType;
      input->BooleanInverted = (signed char)exchanged;
      if (bodyIn) input->BodyInTag = (int)bodyIn->GetPersistentTag();
      input->SideFlag = (signed char)sideFlag;
      input->OuterMode = (short)outer;

      auto* reference = dynamic_cast<ZOVPrtPrismOpMngmentResult*>(opManager->GetReferenceResult());
      if (reference && opManager->IdenticalInput(input)) {
        delete input;
        input = nullptr;
        result = reference;
        prismBody = reference->ResultBody;
        opJournal = CopyOf(reference->OperatorJournal);
        if (!opJournal) opJournal = new ZOVRoxJournalList(config.config);
        if (ZOVSoftwareConfiguration* used = opJournal->GetConfiguration()) {
          used->AddRef();
          config.Reset();
          config.config = used;
        }
        if (operatorBoolean) {
          booleanBody = reference->BooleanBody;
          booleanJournal = CopyOf(reference->BooleanJournal);
        }
        invariant = reference->ResultInvariant;
        reference->RestoreTransactionInfos();
        reused = true;
      }
    }

    if (!reused) {
      // 17. Profile body, its journal recorded with the operator's.
      opJournal = new ZOVRoxJournalList(config.config);
      topData.reset(new ZOVTopData(config.config, opJournal));
      ZOVBody_var profileBody;
      manager->SetJournal(opJournal);
      if (profileItf && prtPrism) {
        int options = thin ? 0 : (iFlag ? 7 : 5);
        if (!surface) {
          profileItf->GetBody(options, profileBody);
        } else {
          profileItf->GetBody(0, profileBody);
          if (profileBody && profileBody->GetNbDomains() > 1)
            ZOV_PRISM_THROW(ZOVPrtProfileInputError, "PrtProfileInp7");
        }
      }
      manager->SetJournal(nullptr);
      int dimension = -1;
      if (profileBody && profileBody->GetNbDomains() > 0 && profileBody->GetDomain(1))
        dimension = profileBody->GetDomain(1)->GetLowDimension();

      // 18. The prism operator (no pending placement transformation is known to this platform).
      op.reset(ZOVCreateTopPrism(factory, topData.get(), profileBody, &direction, startLimit.extent, endLimit.extent));
      if (op) {
        op->SetRelimitationMode(relimitation, 1);
        if (bodyIn) {
          if (bodyIn->GetNbDomains() >= 1) op->SetOperandBody(bodyIn);
        } else if (exchanged) {
          op->SetReversePolarity(1);
        }
        if (dimension == 1 && (!thin || mergeThin == 1)) op->SetOpenWireMode();
        if (open)
          op->SetSide(sideFlag);
        else
          op->SetOuter(outer);
        op->SetBooleanFlag(operatorBoolean);
        op->SetBooleanType(booleanType);
        ZOVPrtGivePrismLimit(op.get(), 0, startLimit, startMode);
        ZOVPrtGivePrismLimit(op.get(), 1, endLimit, endMode);
        if (thin) {
          double t1 = thickness1, t2 = thickness2;
          if (neutralFiber == 1) {
            t1 = t1 / 2.0;
            t2 = t1;
          }
          op->SetThinSolidMode(1, neutralFiber == 1 ? 1 : 0, t1, t2, nullptr);
        } else if (ZOVListPtr<ZOVError>* errors = op->GetListOfInputErrors()) {
          std::unique_ptr<ZOVListPtr<ZOVError>> list(errors);
          ZOVError* last = list->Size() ? (*list)[list->Size()] : nullptr;
          for (int i = 1; i < list->Size(); ++i) (*list)[i]->Flush();
          if (last) ZOVThrow(last);
        }
        op->Run();
        prismBody = op->GetResult();
        if (operatorBoolean) {
          booleanBody = op->GetBooleanResult();
          booleanJournal = op->GetBooleanJournal();
        }
        invariant = op->IsResultInvariant();
        op.reset();
      }
      topData.reset();
      if (profileBody && factory) {
        if (dimension == 2 && !surface && factory->Contains(profileBody)) factory->Remove(profileBody);
      }
      if (!prismBody) ZOV_PRISM_THROW(ZOVPrtInternalError, "PrtInt4");

      if (!deferred && opManager) {
        result = new ZOVPrtPrismOpMngmentResult(CopyOf(opJournal), prismBody, CopyOf(booleanJournal), booleanBody,
                                                invariant);
        result->StoreTransactionInfos();
        opManager->SetReference(input, result);
        recordsHanded = true;
      }
    }

    // 19. Journal.
    if (reportJournal) {
      reportJournal->InsertJournal(opJournal);
    } else {
      delete opJournal;
    }
    opJournal = nullptr;
    CleanJournal(owner, reportJournal, surface);

    // 20. Result.
    if (!deferred && iFlag == 0 && procReport) {
      ZOVBody_var shape(prismBody);
      if (!operatorBoolean) {
        manager->SetJournal(reportJournal);
        manager->SetResult(prismBody);
        if (ZOVBody* readBack = manager->GetResult(1)) shape = readBack;
      }
      manager->SetJournal(nullptr);
      if (FAILED(StoreOwnShape(shape.get()))) ZOV_PRISM_THROW(ZOVPrtInternalError, "PrtInt1");
    } else {
      manager->SetResult(prismBody);
      manager->SetJournal(reportJournal);
    }
    if (operatorBoolean) {
      manager->SetBooleanResult(booleanBody);
      manager->SetBooleanJournal(booleanJournal);
      booleanJournal = nullptr;
    }
    manager->SetInvariance(invariant);

    // 21. End.
    if (ioConfiguration) {
      if (*ioConfiguration) (*ioConfiguration)->Release();
      *ioConfiguration = config.config;
      if (config.config) config.config->AddRef();
    }
    if (opManager && iFlag == 0) opManager->SetReference(nullptr, nullptr);
    delete booleanJournal;
    return 0;
  } catch (ZOVError* e) {
    // Clean-up: no reference survives a failed run, nothing of the run is left behind.
    if (opManager) {
      if (recordsHanded)
        opManager->SetReference(opManager->GetReferenceInput(), opManager->GetReferenceResult());
      else
        opManager->SetReference(input, result);
      opManager->SetReference(nullptr, nullptr);
    } else {
      delete input;
    }
    input = nullptr;
    result = nullptr;
    op.reset();
    topData.reset();
    if (manager) {
      manager->SetJournal(nullptr);
      manager->SetBooleanJournal(nullptr);
    }
    delete booleanJournal;
    delete opJournal;
    config.Reset();
    if (reportJournal && procReport) ZOVPrtGeneralBuildServices::DeleteProcReport(spec);

    if (iFlag == 0) {
      ZOVMfErrUpdate* update = nullptr;
      if (dynamic_cast<ZOVPrtInputError*>(e) || dynamic_cast<ZOVPrtInternalError*>(e)) {
        update = UpdateErrorOf(e, e->GetNLSMessage());
        AddFeaturesAtFault(owner, update);
      } else if (dynamic_cast<ZOVReportInternalError*>(e)) {
        update = UpdateErrorOf(e, ZOVMsgCatalog::BuildMessage(ZOVPrtErrorCatalog, "PrtInt3"));
        AddFeaturesAtFault(owner, update);
      } else if (dynamic_cast<ZOVTopOpInError*>(e) || dynamic_cast<ZOVTopOpIntError*>(e)) {
        if (ZOVUnicodeString(e->GetErrorName()) == kAllTopoError) {
          auto* replaced = new ZOVPrtInternalError("PrtInt8");
          update = UpdateErrorOf(replaced, replaced->GetNLSMessage());
          replaced->Release();
        } else {
          update = UpdateErrorOf(e, e->GetNLSMessage());
        }
      }
      if (!update) throw;
      ZOVIUpdateError_var updateError(owner);
      if (updateError) updateError->SetUpdateError(update);
      e->Flush();
      ZOVThrow(update);
    }
    ZOVError* replaced = nullptr;
    if (dynamic_cast<ZOVReportInternalError*>(e)) {
      replaced = new ZOVPrtInternalError("PrtInt3");
    } else if (dynamic_cast<ZOVTopOpIntError*>(e)) {
      replaced = new ZOVPrtInternalError("PrtInt4");
    } else if (dynamic_cast<ZOVTopOpInError*>(e) && ZOVUnicodeString(e->GetErrorName()) == kAllTopoError) {
      replaced = new ZOVPrtInternalError("PrtInt8");
    }
    if (!replaced) throw;
    e->Flush();
    ZOVThrow(replaced);
  }
}

// ---------------------------------------------------------------------------------------------

void ZOVPrtPrism::CleanJournal(ZOVBaseUnknown*, ZOVRoxJournalList* iJournal, int iSurfaceProfile) {
  if (!iJournal) return;
  iJournal->Tass();
  for (ZOVRoxJournal* entry = iJournal->Next(nullptr); entry; entry = iJournal->Next(entry)) {
    ZOVRoxJournalItem* item = entry->CastToReportItem();
    if (!item) continue;
    int type = item->GetType();
    if (type == ZOVRoxModification || type == ZOVRoxSubdivision) {
      const ZOVListPtrZOVGeometry* lasts = item->GetLastObjs();
      bool onlyEdges = true;
      for (int i = 1; lasts && i <= lasts->Size() && onlyEdges; ++i)
        onlyEdges = (*lasts)[i] && (*lasts)[i]->IsATypeOf(ZOVEdgeType);
      if (onlyEdges) item->SetActiveMode(0);
    } else if (type == ZOVRoxCreation) {
      ZOVGeometry* constructed = item->GetConstructedObject();
      if (constructed && constructed->IsATypeOf(ZOVEdgeType)) {
        item->SetActiveMode(0);
      } else if (!iSurfaceProfile) {
        ZOVRoxJournalInfo* info = item->GetAssociatedInfo();
        if (info && (info->GetNumber() == ZOVRoxInfoStart || info->GetNumber() == ZOVRoxInfoEnd))
          item->ForgetConstructionObjects();
      }
    }
  }
  new ZOVRoxJournalList(iJournal->GetConfiguration(), iJournal);
}
