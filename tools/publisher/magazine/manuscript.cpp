/*
 * Reads the magazine's texts from two XML files into plain structures. load() finds the sections
 * of the departments file and hands each to its own function, then reads the stories one after the
 * other. Nothing is checked here: a missing attribute becomes an empty string. The order of
 * stories, months and covers in the files is kept, and Edition relies on it when it picks them by
 * position.
 */
#include "publisher/magazine/manuscript.h"

#include "publisher/xml_reading.h"

namespace oblanto::publisher {
namespace {

std::vector<Paragraph> bodyOf(const QDomElement& parent) {
    std::vector<Paragraph> body;
    for (const QDomElement& child : childrenOf(parent)) {
        // Other children, such as lead, quote or cover, are passed over, so they may stand
        // anywhere among the paragraphs without disturbing the text.
        if (child.tagName() == "p" || child.tagName() == "h") {
            // Line breaks and indentation in the XML shrink to single spaces, and those at the
            // ends disappear.
            body.push_back({child.text().simplified(), child.tagName() == "h"});
        }
    }
    return body;
}

Story storyOf(const QDomElement& element) {
    Story story{.section = element.attribute("section"),
                .headline = element.attribute("headline"),
                .author = element.attribute("author"),
                .scene = element.attribute("scene"),
                .url = element.attribute("url"),
                .lead = textOf(element, "lead"),
                .quote = textOf(element, "quote"),
                .caption = textOf(element, "caption"),
                .body = bodyOf(element)};
    // The first cover is used in even years and the second in odd ones, so their order matters.
    for (const QDomElement& cover : childrenOf(element, "cover")) {
        story.covers.push_back({cover.attribute("palette"), cover.attribute("headline")});
    }
    for (const QDomElement& fact : childrenOf(element, "fact")) {
        story.facts.push_back({fact.attribute("name"), fact.text()});
    }
    return story;
}

Letter letterOf(const QDomElement& element) {
    Letter letter{.section = element.attribute("section"),
                  .author = element.attribute("author"),
                  .invitation = element.attribute("invitation"),
                  .url = element.attribute("url"),
                  .imprint = element.attribute("imprint"),
                  .body = bodyOf(element)};
    // The months must stand in the file from January on. The name is printed in the dateline but
    // never used to find a month.
    for (const QDomElement& month : childrenOf(element, "month")) {
        letter.months.push_back({month.attribute("name"), month.attribute("headline"), month.text()});
    }
    return letter;
}

Notices noticesOf(const QDomElement& element) {
    Notices notices{element.attribute("section"), element.attribute("headline")};
    // Takes every child element as a notice, whatever its tag.
    for (const QDomElement& notice : childrenOf(element)) {
        notices.items.push_back({notice.attribute("headline"), notice.text(), notice.attribute("scene"),
                                 notice.attribute("palette")});
    }
    return notices;
}

Words wordsOf(const QDomElement& element) {
    const auto word = [&](const char* name) { return element.attribute(name); };
    // The values are matched to the fields of Words by position. All are strings, so a changed
    // order would compile and merely put the wrong word on a page.
    return {word("name"),  word("tagline"),  word("number"),   word("page"),       word("byline"),
            word("facts"), word("readMore"), word("contents"), word("coverStory"), word("nextIssue")};
}

}  // namespace

Manuscript Manuscript::load() {
    const QDomElement root = readData("magazine/departments.xml");
    const QDomElement advertisement = root.firstChildElement("advertisement");
    Manuscript manuscript{.words = wordsOf(root.firstChildElement("words")),
                          .letter = letterOf(root.firstChildElement("letter")),
                          .notices = noticesOf(root.firstChildElement("notices")),
                          .advertisement = {advertisement.attribute("headline"), advertisement.text(),
                                            advertisement.attribute("url")}};
    // The place in the file decides the month: the first story belongs to January.
    for (const QDomElement& story : childrenOf(readData("magazine/stories.xml"))) {
        manuscript.stories.push_back(storyOf(story));
    }
    return manuscript;
}

}  // namespace oblanto::publisher
