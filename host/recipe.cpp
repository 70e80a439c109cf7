// pymhost run: replays a part recipe through the library's factory and feature interfaces,
// prints one line per sketch and feature and one per check, and writes the final solid.
//
// Exit status: 0 done and every check passed; 1 a check failed; 2 bad arguments, a recipe that
// cannot be read or a malformed step; 3 an output file that could not be written; 4 run-time data
// (feature and message catalogs) missing.
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

#include "Recipe.h"
#include "ZOVMsgCatalog.h"

namespace {

const char kUsage[] =
    "usage: pymhost run RECIPE.json [--step OUT.step] [--stl OUT.stl]\n"
    "  Builds the part the recipe describes, step by step, through the feature library's factory,\n"
    "  updates it and prints one line per sketch and feature (name, type, status, volume, faces)\n"
    "  and one per check. --step and --stl write the final solid.\n"
    "  Exit status: 0 done, 1 a check failed, 2 bad arguments or a malformed recipe, 3 a file not written,\n"
    "  4 the feature library or its run-time data (ZOV_RESOURCE_PATH) cannot be loaded.\n";

// The run-time data a run reads: the sketcher's and the library's feature catalogs and the
// library's messages. Without them every sketch and feature would fail for want of a catalog.
bool ResourcesPresent(std::string& oMissing) {
  const std::string dir = ZOVResourceDirectory();
  for (const char* file : {"catalogs/Sketcher.feat", "catalogs/Pym.feat", "msgcatalog/ZOVPrtErrorMsg.nls"}) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(ZOVJoinPathInside(dir, file), ec)) {
      oMissing = dir + "/" + file;
      return false;
    }
  }
  return true;
}

std::string Quoted(const std::string& s) {
  std::string q = "\"";
  for (char c : s) q += (c == '"' || c == '\\') ? std::string("\\") + c : std::string(1, c);
  return q + "\"";
}

void PrintFeature(const pymrecipe::FeatureReport& r) {
  std::string status = "ok";
  if (!r.ok) {
    status = "failed " + r.key + " " + Quoted(r.message);
    if (!r.failedUpstream.empty()) status += " (from " + r.failedUpstream + ")";
  }
  char measures[96];
  if (r.hasBody)
    std::snprintf(measures, sizeof measures, "volume %.3f  faces %d", r.volume, r.faces);
  else
    std::snprintf(measures, sizeof measures, "volume -  faces -");
  std::printf("%-14s %-12s %s  %s\n", r.name.c_str(), r.type.c_str(), status.c_str(), measures);
}

}  // namespace

int PymHostRun(int argc, char** argv) {
  std::string recipePath, stepPath, stlPath;
  for (int i = 0; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--help" || a == "-h") {
      std::fputs(kUsage, stdout);
      return 0;
    }
    if ((a == "--step" || a == "--stl") && i + 1 < argc) {
      if (!*argv[i + 1]) {
        std::fprintf(stderr, "pymhost run: %s needs a file name\n%s", a.c_str(), kUsage);
        return 2;
      }
      (a == "--step" ? stepPath : stlPath) = argv[++i];
    } else if (a.rfind("-", 0) == 0 || !recipePath.empty()) {
      std::fprintf(stderr, "pymhost run: unexpected argument %s\n%s", a.c_str(), kUsage);
      return 2;
    } else {
      recipePath = a;
    }
  }
  if (recipePath.empty()) {
    std::fputs(kUsage, stderr);
    return 2;
  }

  std::string missing;
  if (!ResourcesPresent(missing)) {
    std::fprintf(stderr, "pymhost: run-time data missing: %s (set ZOV_RESOURCE_PATH to the resources directory)\n",
                 missing.c_str());
    return 4;
  }
  nlohmann::json document;
  std::string why;
  if (!pymrecipe::ReadRecipeDocument(recipePath, document, why)) {
    std::fprintf(stderr, "pymhost: %s: %s\n", recipePath.c_str(), why.c_str());
    return 2;
  }

  try {
    pymrecipe::Recipe recipe = pymrecipe::ParseRecipe(document);
    pymrecipe::RecipeRunner runner(recipe);
    runner.Run();
    for (const pymrecipe::FeatureReport& r : runner.Report()) PrintFeature(r);
    bool checksPassed = true;
    for (const auto& [line, passed] : runner.CheckLines()) {
      std::printf("%s\n", line.c_str());
      checksPassed = checksPassed && passed;
    }
    std::fflush(stdout);
    std::string reason;
    if (!stepPath.empty() && !runner.WriteSTEP(stepPath, reason)) {
      std::fprintf(stderr, "pymhost: %s: STEP file not written: %s\n", stepPath.c_str(), reason.c_str());
      return 3;
    }
    if (!stlPath.empty() && !runner.WriteSTL(stlPath, reason)) {
      std::fprintf(stderr, "pymhost: %s: STL file not written: %s\n", stlPath.c_str(), reason.c_str());
      return 3;
    }
    return checksPassed ? 0 : 1;
  } catch (const pymrecipe::RecipeError& e) {
    std::fprintf(stderr, "pymhost: %s: %s\n", recipePath.c_str(), e.Line().c_str());
    return 2;
  } catch (const nlohmann::json::exception& e) {
    // A value of the document read as what it is not: malformed too.
    std::fprintf(stderr, "pymhost: %s: recipe: %s\n", recipePath.c_str(), e.what());
    return 2;
  }
}
