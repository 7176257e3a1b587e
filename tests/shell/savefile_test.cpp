// The save file at start-up and shutdown: first line in, one line out.
#include <optional>
#include <string>

#include "shell_fixture.h"

namespace kz::test {
namespace {

struct SaveFileCase {
  const char* name;
  std::optional<std::string> file;  // none: no save file
  const char* saveText;             // editSave after start-up
  const char* written;              // the file after closing
};

TEST_F(ShellTest, SaveFileReadAtStartAndRewrittenAtClose) {
  const SaveFileCase cases[] = {
      {"one line", "6\r\n", "6", "6\r\n"},
      {"several lines", "3\r\nsecond\r\nthird\r\n", "3", "3\r\n"},
      {"lone line feeds", "7\nsecond\n", "7", "7\r\n"},
      {"no line end", "2", "2", "2\r\n"},
      {"empty file", "", "", ""},
      {"missing file", std::nullopt, "0", "0\r\n"},
  };
  for (const SaveFileCase& k : cases) {
    SCOPED_TRACE(k.name);
    start(k.file);
    EXPECT_EQ(c().editSave->caption(), k.saveText);
    // The rest of start-up ran: the menu covers the window.
    EXPECT_EQ(c().MainMenu->left(), -24);
    EXPECT_EQ(c().MainMenu->top(), -80);
    EXPECT_EQ(c().Kampan->left(), 284);
    EXPECT_EQ(c().panMapa->top(), 56);
    EXPECT_EQ(c().Shape1->left(), 456);
    EXPECT_EQ(game().scene.hitTest(24 + 10, 400 + 10), c().Label2);
    game().close();
    EXPECT_EQ(fileBytes(savePath()), k.written);
  }
}

}  // namespace
}  // namespace kz::test
