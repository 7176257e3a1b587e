// Text far longer than any box can show: only what can be seen is laid out,
// and the box shows what it shows of a text just long enough to overfill it.
#include <string>
#include <vector>

#include "shell_fixture.h"

namespace kz::test {
namespace {

std::string repeat(const std::string& s, std::size_t n) {
  std::string out;
  out.reserve(s.size() * n);
  for (std::size_t i = 0; i < n; ++i) out += s;
  return out;
}

TEST_F(ShellTest, AHugeLevelTextShowsWhatItsBeginningShows) {
  struct Case {
    const char* name;
    std::string huge, enough;  // even lengths: a centred line keeps its phase
  };
  const Case cases[] = {
      {"one line of 10 MB", std::string(10'000'000, 'a'), std::string(100, 'a')},
      {"10 MB of short words", repeat("ab ", 3'400'000), repeat("ab ", 400)},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    std::vector<std::uint32_t> shown[2];
    for (int i = 0; i < 2; ++i) {
      putFile(data.path() / "Data/LEVEL1.txt", i == 0 ? k.huge : k.enough);
      start("1\r\n");
      click(c().Label2);  // the campaign screen shows the level text
      ASSERT_TRUE(c().Memo1->shown());
      shown[i] = session->wholeFrame().pixels;
    }
    EXPECT_TRUE(shown[0] == shown[1]);
  }
}

TEST_F(ShellTest, AHugeCaptionShowsWhatItsBeginningShows) {
  struct Case {
    const char* name;
    Control* Controls::*control;
  };
  const Case cases[] = {
      {"a label, from its left", &Controls::Label2},
      {"a button, centred", &Controls::Button1},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    std::vector<std::uint32_t> shown[2];
    for (int i = 0; i < 2; ++i) {
      start("1\r\n");
      click(c().Label2);
      (c().*k.control)->setCaption(std::string(i == 0 ? 1'000'000 : 200, 'x'));
      shown[i] = session->wholeFrame().pixels;
    }
    EXPECT_TRUE(shown[0] == shown[1]);
  }
}

}  // namespace
}  // namespace kz::test
