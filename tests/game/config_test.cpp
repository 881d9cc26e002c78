/*
 * Feeds settings text to BuildSettings::apply and checks the fields it fills, including how lines
 * end and how a second text overrides the first.
 */
#include <gtest/gtest.h>

#include "game/config.h"

TEST(BuildSettings, FileLinesAndPerUserOverride) {
    BuildSettings b;
    // The comment, the line without '=' and the unknown key are passed over, and spaces and the
    // CRLF ending are trimmed from the values.
    b.apply(
        "# comment\n analytics_url = https://a.example \nanalytics_user=app.id\r\n"
        "analytics_password = p=ss\nbogus line\nunknown = 1\nhomepage_url = h\n");
    EXPECT_EQ(b.analytics_url, "https://a.example");
    EXPECT_EQ(b.analytics_user, "app.id");
    EXPECT_EQ(b.analytics_password, "p=ss");  // only the first '=' splits
    EXPECT_EQ(b.homepage_url, "h");
    // A later file wins for the keys it sets and leaves the others.
    b.apply("analytics_url = http://127.0.0.1:1\nhomepage_url =\n");
    EXPECT_EQ(b.analytics_url, "http://127.0.0.1:1");
    EXPECT_EQ(b.analytics_user, "app.id");
    EXPECT_EQ(b.homepage_url, "");
}

TEST(BuildSettings, ALoneCarriageReturnEndsALine) {
    BuildSettings b;
    b.apply("store_url = https://s.example\ranalytics_user = app\rsupport_mail = m@x\r");
    EXPECT_EQ(b.store_url, "https://s.example");
    EXPECT_EQ(b.analytics_user, "app");
    EXPECT_EQ(b.support_mail, "m@x");
}
