#pragma once

#include <gtest/gtest.h>

#include <string>

namespace doortest {

// Names each parameterised case after its row's Name, so a failure says
// which edge case broke.
struct TRowName {
  template <typename Row>
  std::string operator()(const ::testing::TestParamInfo<Row>& row) const {
    return row.param.Name;
  }
};

}  // namespace doortest
