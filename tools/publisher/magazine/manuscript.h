/*
 * Holds the texts as plain values, filled once by Manuscript::load() and then read by the page
 * layouts. Scenes and palettes appear as names, which Edition looks up in the scenery.
 */
#pragma once

#include <QString>
#include <vector>

// The magazine's Swedish texts, as data/magazine/stories.xml and departments.xml hold them.

namespace oblanto::publisher {

// A heading or a run of text; Columns sets the two differently.
struct Paragraph {
    QString text;
    bool isHeading = false;
};

struct Story {
    struct Cover {
        QString palette;
        QString headline;
    };
    struct Fact {
        QString name;
        QString text;
    };

    QString section;
    QString headline;
    QString author;
    QString scene;
    QString url;
    QString lead;
    QString quote;
    QString caption;
    // Two are needed, for even and odd years. The one that is not on the cover gives its palette
    // to the inside picture.
    std::vector<Cover> covers;
    std::vector<Paragraph> body;
    std::vector<Fact> facts;
};

struct Letter {
    struct Month {
        QString name;
        QString headline;
        // Set before the shared body of the letter, as its first paragraph.
        QString opening;
    };

    QString section;
    QString author;
    QString invitation;
    QString url;
    QString imprint;
    // Twelve, January first, since they are found by position.
    std::vector<Month> months;
    std::vector<Paragraph> body;
};

struct Notices {
    struct Notice {
        QString headline;
        QString text;
        QString scene;
        QString palette;
    };

    QString section;
    QString headline;
    // Shown four at a time, in turn, so any number but zero will do.
    std::vector<Notice> items;
};

struct Advertisement {
    QString headline;
    QString text;
    QString url;
};

// wordsOf fills these by position, so a new or moved field must be changed there too.
struct Words {
    QString name;
    QString tagline;
    QString number;
    QString page;
    QString byline;
    QString facts;
    QString readMore;
    QString contents;
    QString coverStory;
    QString nextIssue;
};

struct Manuscript {
    Words words;
    Letter letter;
    Notices notices;
    Advertisement advertisement;
    std::vector<Story> stories;  ///< One for each month.

    [[nodiscard]] static Manuscript load();
};

}  // namespace oblanto::publisher
