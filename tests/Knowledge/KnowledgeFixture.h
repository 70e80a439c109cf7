/*
 * Gives each test on this fixture a new "Part" container, reached through two handles: one makes
 * parameters, the other relations. The helpers write and read stored units, so a test can set 20
 * mm and compare with 20.0. The error manager is shared between tests, so its availability is
 * restored along with its report.
 */
#ifndef KnowledgeFixture_h
#define KnowledgeFixture_h
// A part's feature container with its knowledge factories, closed after each test; the error
// manager's report is emptied on both sides.
#include <gtest/gtest.h>

#include <cmath>

#include "ZOVIVogParmFactory.h"
#include "ZOVParmDictionary.h"
#include "ZOVSpecContainer.h"
#include "ZOVZARNError.h"

class KnowledgeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ZOVLifErrorManager::SetAvailable(1);
    ZOVLifErrorManager::Instance()->ClearErrors();
    container = ZOVSpecContainer::Create("Part");
    parms = static_cast<ZOVIContainer*>(container);
    relations = static_cast<ZOVIContainer*>(container);
    ASSERT_NE(parms.get(), nullptr);
    ASSERT_NE(relations.get(), nullptr);
  }
  // The fixture's handles let go before the container closes and the raw pointer gives up its
  // reference.
  void TearDown() override {
    parms = nullptr;
    relations = nullptr;
    container->Close();
    static_cast<ZOVIContainer*>(container)->Release();
    ZOVLifErrorManager::SetAvailable(1);
    ZOVLifErrorManager::Instance()->ClearErrors();
  }
  // A length parameter at a stored value (mm).
  ZOVIVogParm_var Length(const char* iName, double iMillimetres) {
    ZOVIVogParm_var p = parms->CreateLength(iName, 0.0);
    ZOVIParmAsStored_var(p)->ValuateStored(iMillimetres);
    return p;
  }
  static double Stored(ZOVIVogParm* iParm) { return ZOVIParmAsStored_var(iParm)->ValueStored(); }
  static ZOVListValZOVIVogParm_var List(ZOVIVogParm* a, ZOVIVogParm* b = nullptr) {
    ZOVListValZOVIVogParm_var l;
    // The first entry goes in unchecked, so List(nullptr) gives a list of one null entry.
    l.Append(a);
    if (b) l.Append(b);
    return l;
  }
  static int ErrorCount() { return ZOVLifErrorManager::Instance()->GetErrorCount(); }

  ZOVSpecContainer* container = nullptr;
  ZOVIVogParmFactory_var parms;
  ZOVIVogRelationFactory_var relations;
};

#endif
