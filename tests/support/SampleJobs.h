#pragma once

// Jobs to plan cutting for, by name: the tests check every plan of them
// is whole and never below the bound, and bench/cutting_plan_figure says
// how far above it they come. Built by formula, so a job is the same on
// every machine.

#include <cstdint>
#include <string>
#include <vector>

#include "Job.h"
#include "RandomConstruction.h"
#include "SampleDoors.h"

namespace doortest {

struct TSampleJob {
  std::string Name;
  door::TJob Job;
};

// "D7": appended rather than added to a literal, which GCC 12 at -O3
// wrongly takes for an overlapping copy.
inline std::string Reference(const char* prefix, std::int32_t number) {
  std::string reference = prefix;
  reference += std::to_string(number);
  return reference;
}

inline std::vector<TSampleJob> SampleJobs() {
  std::vector<TSampleJob> jobs;
  // Ten of the window's door: few kinds of piece, many of each.
  door::TJob initial;
  initial.Details.Unit = door::TUnit::Mm;
  initial.Doors = {{"D1", 10, kInitialDoor}};
  jobs.push_back({"ten_initial_doors", initial});

  // Forty doors of an order: sizes, sections and mullions spread out, half
  // of them in oak, tenons on the rails.
  door::TJob order;
  order.Details.Unit = door::TUnit::Mm;
  order.Details.Allowances.Joint = 25;
  for (std::int32_t i = 0; i < 40; ++i) {
    const door::TDoorSpec spec{.DoorH = 1950 + i * 37 % 450,
                               .DoorW = 700 + i * 53 % 500,
                               .Frames = 1 + i % 4,
                               .MullionHOB = 400 + i * 17 % 400,
                               .MullionW = 35 + i % 3 * 30};
    door::TConstruction construction;
    if (i % 2 == 0) construction.Frame = {"Oak", 45};
    order.Doors.push_back({Reference("D", i + 1), 1 + i % 3, spec, construction});
  }
  jobs.push_back({"forty_doors_of_an_order", order});

  // Thirty doors made any way the construction allows, members longer
  // than any stock among them.
  door::TJob odd;
  odd.Details.Unit = door::TUnit::Mm;
  for (std::int32_t i = 0; i < 30; ++i) {
    const door::TDoorSpec spec{.DoorH = 1800 + i * 61 % 900,
                               .DoorW = 600 + i * 89 % 1400,
                               .Frames = 1 + i % 4,
                               .MullionHOB = 300 + i * 23 % 600,
                               .MullionW = 30 + i % 5 * 10};
    odd.Doors.push_back({Reference("R", i + 1), 1 + i % 2, spec,
                         RandomConstruction(static_cast<std::uint64_t>(i) + 1, spec)});
  }
  jobs.push_back({"thirty_doors_made_any_way", odd});
  return jobs;
}

}  // namespace doortest
