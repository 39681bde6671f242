// stagegen: writes the game's stage package (pictures, differences, atlases, thumbnails,
// catalogue, and through the asset generators sounds, UI art, tutorial clips and the font), checks
// it, and can draw a contact sheet of every stage for review.
#include <fmt/format.h>
#include <CLI/CLI.hpp>

#include <array>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>

#include "Authoring.h"
#include "Checks.h"
#include "ContactSheet.h"
#include "Package.h"

#if defined(STAGEGEN_HAVE_ASSETS) && __has_include("assets/AssetGenerators.h")
#include "assets/AssetGenerators.h"
// Set only when the build asks for the generators and their header can be found. RunAssets and the
// app icon step in main both test this one macro, so the two are compiled in or left out together.
#define STAGEGEN_ASSETS 1
#endif

namespace fs = std::filesystem;
using namespace StageGen;

namespace {

// Runs the generators one after another and stops at the first that fails, leaving its message in
// `error`. The result is read from `error` itself, so it must be empty on entry: a text left from
// an earlier step would count as a failure even if each generator succeeded.
bool RunAssets(const fs::path& resources, std::string& error) {
#ifdef STAGEGEN_ASSETS
  if (!GenerateSounds(resources))
    error = "sounds failed";
  else if (!GenerateUiArt(resources))
    error = "UI art failed";
  else if (!GenerateTutorialClips(resources))
    error = "tutorial clips failed";
  else if (!CopyFont(resources))
    error = "font copy failed";
  else if (!GenerateHouseAds(resources))
    error = "house ads failed";
  return error.empty();
#else
  (void)resources;
  (void)error;
  // A build without the generators counts this step as done, so the package can still be made and
  // checked.
  return true;
#endif
}

// Names the group a stage is counted under in Summary. The label is also the key of a sorted map
// there, so its spelling sets the print order: "daily" comes before "story", and "1-14" before
// "15-34" because '-' sorts before '5'.
std::string PartOf(const StagePlan& p) {
  // Tested first, so the order of a stage outside the main story plays no part. In the main story,
  // order 14 falls in the first group and 15 in the second.
  if (p.storyId != kMainStory) return "daily stages (story 2)";
  if (p.order < 15) return "story 1, stages 1-14";
  if (p.order < 35) return "story 1, stages 15-34";
  return "story 1, stages 35 on";
}

// Builds the text for the console and the report. `total` is measured on disk by the caller, while
// the other sizes come from the generator's own counts, so the lines below it need not add up to
// it. Units are decimal: 50,000,000 bytes over 400 stages print as 50.00 MB and 125.0 KB per
// stage.
std::string Summary(const PackageReport& r, uintmax_t total, double seconds) {
  std::string s;
  // Zero when nothing was generated; the averages below test it before dividing.
  const size_t n = r.stages.size();
  s += fmt::format("stages: {}\npackage: {:.2f} MB in all, {:.1f} KB per stage on average\n", n,
                   total / 1e6, n ? total / 1e3 / n : 0.0);
  s += fmt::format("  stage pictures and picture data: {:.2f} MB ({:.1f} KB per stage)\n",
                   r.stageBytes / 1e6, n ? r.stageBytes / 1e3 / n : 0.0);
  s += fmt::format("  thumbnails: {:.2f} MB, atlas indexes and catalogue: {:.1f} KB\n",
                   r.thumbnailBytes / 1e6, r.indexBytes / 1e3);
  s += fmt::format("generation: {:.1f} s\n", seconds);
  // Running sums for one group. They become means only when printed, divided by `diffs` and not by
  // `stages`. `minSide` starts far above real sizes so that the first difference replaces it.
  struct Part {
    std::map<std::string, int> kinds;
    int diffs = 0, stages = 0;
    double tapW = 0, tapH = 0, pixels = 0, de = 0, minSide = 1e9;
  };
  std::map<std::string, Part> parts;
  for (const StageSummary& st : r.stages) {
    Part& p = parts[PartOf(st.plan)];
    ++p.stages;
    for (const Difference& d : st.diffs) {
      ++p.kinds[DiffKindName(d.kind)];
      ++p.diffs;
      p.tapW += d.tap.w;
      p.tapH += d.tap.h;
      p.pixels += d.visiblePixels;
      p.de += d.meanDeltaE;
      // The shorter side counts, so a 90 x 40 tap area enters as 40.
      p.minSide = std::min<double>(p.minSide, std::min(d.tap.w, d.tap.h));
    }
  }
  for (const auto& [name, p] : parts) {
    // A group without differences would divide by zero below and print the 1e9 start value as its
    // smallest side.
    if (!p.diffs) continue;
    s += fmt::format(
        "{}: {} stages, {} differences; mean tap area {:.0f} x {:.0f} px (smallest side {:.0f}), "
        "mean changed pixels {:.0f}, mean dE {:.1f}\n   kinds:",
        name, p.stages, p.diffs, p.tapW / p.diffs, p.tapH / p.diffs, p.minSide, p.pixels / p.diffs,
        p.de / p.diffs);
    for (const auto& [k, c] : p.kinds) s += fmt::format(" {} {}", k, c);
    s += "\n";
  }
  return s;
}

// Per-stage fairness figures as the check read them back: ease against the curve and the
// neighbours, and the least solid difference.
std::string FairnessTable(const CheckReport& check) {
  // Rows are collected in the order of check.stages, because ratios[i] is later read as the ratio
  // of stage i.
  std::vector<StageEaseRow> rows;
  for (const StageFigures& f : check.stages) rows.push_back(f.row);
  const std::vector<double> ratios = NeighbourRatios(rows);
  std::string s =
      "fairness per stage: ease (target), ease / neighbours' median, least solid "
      "difference in px (needed)\n";
  for (size_t i = 0; i < check.stages.size(); ++i) {
    const StageFigures& f = check.stages[i];
    // Index of the difference with the fewest solid pixels; on a tie the earlier one stays. With
    // no differences it remains 0, which is no valid index, hence the empty() tests in the format
    // call. The same index reads `sprites`, so that list must run parallel to `diffs`.
    size_t least = 0;
    for (size_t k = 1; k < f.diffs.size(); ++k)
      if (f.diffs[k].solidPixels < f.diffs[least].solidPixels) least = k;
    s += fmt::format("  {:<24} ease {:5.1f} ({:4.1f})  x{:4.2f}  least {:5d} ({}) {}\n",
                     f.row.label, f.row.ease, TargetEase(f.row.difficulty), ratios[i],
                     f.diffs.empty() ? 0 : f.diffs[least].solidPixels,
                     MinSolidPixels(f.row.difficulty), f.diffs.empty() ? "" : f.sprites[least]);
  }
  return s;
}

// Boils the figures of all stages down to the extremes, for the console. The table per stage comes
// from FairnessTable.
std::string FairnessSummary(const CheckReport& check) {
  // Without stages the start values below, such as 1e9 for the lowest ease, would be printed as
  // results.
  if (check.stages.empty()) return {};
  std::vector<StageEaseRow> rows;
  for (const StageFigures& f : check.stages) rows.push_back(f.row);
  const std::vector<double> ratios = NeighbourRatios(rows);
  double lo = 1e9, hi = 0, worst = 1;
  int leastSolid = INT32_MAX;
  std::string leastName;
  for (size_t i = 0; i < rows.size(); ++i) {
    lo = std::min(lo, rows[i].ease);
    hi = std::max(hi, rows[i].ease);
    // Distance from 1 is compared on a log scale, so half and double count as equally far. A ratio
    // of 0.5 (0.69) therefore beats 1.8 (0.59), though 1.8 is further from 1 by subtraction.
    if (std::fabs(std::log(ratios[i])) > std::fabs(std::log(worst))) worst = ratios[i];
    for (size_t k = 0; k < check.stages[i].diffs.size(); ++k)
      if (check.stages[i].diffs[k].solidPixels < leastSolid) {
        leastSolid = check.stages[i].diffs[k].solidPixels;
        leastName = check.stages[i].sprites[k];
      }
  }
  std::string variety =
      "variety: closest pair of stages per theme (mean dE of the reduced pictures):";
  for (const ThemeVariety& v : VarietyByTheme(check.stages))
    variety += fmt::format(" {} {:.1f}", v.theme, v.closest);
  return variety + "\n" + VarietyTable(check.variety) +
         fmt::format(
             "fairness: stage ease {:.1f} to {:.1f}, largest step from the neighbours x{:.2f}, "
             "least "
             "solid difference {} px ({}); per stage in the report, or with -v\n",
             lo, hi, worst, leastSolid, leastName);
}

}  // namespace

// Steps run in a fixed order: generate, check, draw the sheets and icons, write the stamp. A step
// that reports failure returns 1 at once, so later steps don't run and the stamp isn't written.
int main(int argc, char** argv) {
  CLI::App app{"Double Take content generator"};
  PackageOptions opt;
  // Defaults are relative to the working directory. The options below are bound to these
  // variables, so parsing overwrites them only when an option is given.
  opt.resourcesDir = "Resources";
  opt.databaseFile = "assets/database.db";
  std::string stamp, contactSheet, themeSheets, reportFile, appIcons;
  bool checkOnly = false, noCheck = false, skipAssets = false, verbose = false;
  app.add_option("--resources", opt.resourcesDir, "packaged resources folder to write");
  app.add_option("--database", opt.databaseFile, "catalogue database file to write");
  app.add_option("--seed", opt.seed, "seed of the whole package");
  app.add_option("--jobs", opt.jobs, "worker threads (0: one per core)");
  app.add_option("--main-stages", opt.mainStages, "stages in the main story")
      ->check(CLI::Range(1, 9999));
  app.add_option("--daily-stages", opt.dailyStages, "daily stages")->check(CLI::Range(1, 9999));
  app.add_option("--authoring", opt.authoringDir,
                 "designer stages to take in beside the generated ones (the stage maker's folder)");
  app.add_option("--stamp", stamp, "file to touch after a successful run");
  app.add_option("--report", reportFile, "file to write the summary to");
  app.add_option("--contact-sheet", contactSheet,
                 "draw every stage's second copy with its tap areas to FILE.png");
  app.add_option("--app-icons", appIcons,
                 "also draw the app's home-screen icons (the browser build's) into DIR");
  app.add_option("--theme-sheets", themeSheets,
                 "after the run, draw one contact sheet per theme into DIR ({theme}.png)");
  app.add_flag("--check-only", checkOnly, "only check an existing package");
  app.add_flag("--no-check", noCheck, "skip the checks");
  app.add_flag("--skip-assets", skipAssets,
               "do not run the sound, UI art, clip and font generators");
  app.add_flag("-v,--verbose", verbose, "list every stage");
  // Returns from main by itself on --help or a bad argument, before anything is written.
  CLI11_PARSE(app, argc, argv);

  const auto t0 = std::chrono::steady_clock::now();
  std::string error;
  // Both halves are needed, since the contact sheet is drawn from the database and the pictures
  // together.
  const bool havePackage =
      fs::exists(opt.databaseFile) && fs::exists(opt.resourcesDir / "StageImages");
  // Asking for a contact sheet draws from the package already there instead of making it again; if
  // there is none, it is generated first. --check-only rules out generation in either case. The
  // checks below still run unless --no-check is given.
  const bool generate = !checkOnly && !(contactSheet.size() && havePackage);
  if (generate) {
    PackageReport report;
    if (!GeneratePackage(opt, report, error)) {
      fmt::print(stderr, "stagegen: {}\n", error);
      return 1;
    }
    if (!skipAssets && !RunAssets(opt.resourcesDir, error)) {
      fmt::print(stderr, "stagegen: {}\n", error);
      return 1;
    }
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    // Measured after RunAssets, so sounds, UI art and clips count towards the total.
    const uintmax_t total = FolderBytes(opt.resourcesDir) + fs::file_size(opt.databaseFile);
    std::string text = Summary(report, total, seconds);
    if (verbose)
      for (const StageSummary& s : report.stages) {
        text +=
            fmt::format("{}_{} {} ({}): {} objects, {:.1f} KB, differences:", s.plan.storyId,
                        s.plan.order, s.plan.pictureName, s.plan.theme, s.objects, s.bytes / 1e3);
        for (const Difference& d : s.diffs)
          text +=
              fmt::format(" {}:{}({}x{})", DiffKindName(d.kind), d.objectName, d.tap.w, d.tap.h);
        text += "\n";
      }
    fmt::print("{}", text);
    // Opened without append, so a generating run starts the report afresh; the check step then
    // adds to it.
    if (!reportFile.empty()) std::ofstream(reportFile) << text;
  }
  if (!noCheck) {
    std::vector<DesignerStage> designer;
    // Without an authoring folder the list stays empty, and the designer steps below have nothing
    // to do.
    if (!opt.authoringDir.empty() && !ReadDesignerStages(opt.authoringDir, designer, error)) {
      fmt::print(stderr, "stagegen: {}\n", error);
      return 1;
    }
    std::set<std::string> designerNames;
    for (const DesignerStage& d : designer) designerNames.insert(d.plan.pictureName);
    CheckReport check = CheckPackage(opt.resourcesDir, opt.databaseFile, opt.jobs, designerNames);
    // Problems of designer stages join the package's own list, so they are printed and counted
    // with the rest.
    for (const DesignerStage& d : designer)
      for (std::string& p : CheckDesignerStage(opt.resourcesDir, d))
        check.problems.push_back(std::move(p));
    // Built even without -v, because the report gets the full table while the console shows it
    // only on request.
    const std::string fairness = FairnessTable(check);
    if (verbose) fmt::print("{}", fairness);
    fmt::print("{}", FairnessSummary(check));
    if (!reportFile.empty()) std::ofstream(reportFile, std::ios::app) << fairness;
    std::string notes;
    // Notes are shown for information and aren't added to check.problems.
    for (const std::string& n : check.varietyNotes) notes += "  not yet held to: " + n + "\n";
    if (verbose) fmt::print("{}", notes);
    if (!reportFile.empty())
      std::ofstream(reportFile, std::ios::app) << VarietyTable(check.variety) << notes;
    // Every problem is listed before the run gives up, and the report is already written by then,
    // so a failing run still leaves its figures behind.
    for (const std::string& p : check.problems) fmt::print(stderr, "check: {}\n", p);
    if (!check.Ok()) {
      fmt::print(stderr, "stagegen: {} problems in the package\n", check.problems.size());
      return 1;
    }
    fmt::print("checks passed for {} stages ({} by designers)\n", check.stagesChecked,
               designer.size());
  }
  if (!contactSheet.empty()) {
    // Reads the package back from disk, so it works the same for a fresh package and an existing
    // one.
    if (!WriteContactSheet(opt.resourcesDir, opt.databaseFile, contactSheet, error)) {
      fmt::print(stderr, "stagegen: {}\n", error);
      return 1;
    }
    fmt::print("contact sheet written to {}\n", contactSheet);
  }
#ifdef STAGEGEN_ASSETS
  if (!appIcons.empty() && !GenerateAppIcons(appIcons)) {
    fmt::print(stderr, "stagegen: the app icons failed\n");
    return 1;
  }
#endif
  if (!themeSheets.empty()) {
    if (!WriteThemeContactSheets(opt.resourcesDir, opt.databaseFile, themeSheets, error)) {
      fmt::print(stderr, "stagegen: {}\n", error);
      return 1;
    }
    fmt::print("contact sheets per theme written to {}\n", themeSheets);
  }
  // Comes last, so a build that watches this file sees it renewed only after the steps before it
  // have succeeded.
  if (!stamp.empty()) std::ofstream(stamp) << "ok\n";
  return 0;
}
