// Where a long text may be cut so that a text box takes it in steps: setText of the first part and
// appendText of each next one lay out the blocks that setText of the whole would, each step at the
// cost of its own part. A window lands a large result this way, a part per turn of the event loop,
// so that it keeps answering meanwhile.
#pragma once

#include <QStringView>

#include <vector>

namespace tk {

// The ends of the parts, in order, the last one the text's length: each part but the last ends
// right after a break and holds about `about` units or more. A break is never parted from the LF
// of its CR LF. A text with a line longer than a block of the box (TextLines::kMaxBlockLength)
// is one part, since appending to such a line sets the whole text again.
std::vector<qsizetype> landingCuts(QStringView text, qsizetype about);

}  // namespace tk
