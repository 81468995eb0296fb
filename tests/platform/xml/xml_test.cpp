#include <gtest/gtest.h>

#include "platform/xml/xml_element.h"
#include "platform/xml/xml_writer.h"
#include "support/printers.h"

namespace oblanto {
namespace {

TEST(XmlTest, ReadsAttributesChildrenNamespacesAndMixedText) {
    const XmlElement root = XmlElement::parse(R"(
        <?xml version="1.0"?>
        <item xmlns:m="urn:m" m:rank="9" rank="1" title="Å &amp; Ö">
            <m:content>other</m:content><content>a &lt; <b c="d">b</b><br/><![CDATA[&]]></content>
        </item>)");
    EXPECT_EQ(root.attribute("title"), "Å & Ö");
    EXPECT_EQ(root.attribute("rank"), "1");
    EXPECT_EQ(root.children().size(), 2U);
    EXPECT_EQ(root.childrenInAnyNamespace("content").at(0).namespaceUri(), "urn:m");
    EXPECT_EQ(root.child("content").text(), "a < b&");
    EXPECT_EQ(root.child("content").innerXml(), R"(a &lt; <b c="d">b</b><br/>&amp;)");
    EXPECT_EQ(root.child("b").child("c").attribute("d"), "");
    EXPECT_FALSE(XmlElement::parseIfMarkup("no markup"));
}

TEST(XmlTest, RefusesMalformedAndHostileDocuments) {
    QByteArray nested = "<!DOCTYPE a [<!ENTITY e0 'ha'>";
    for (int level = 1; level < 10; ++level) {
        nested += QString("<!ENTITY e%1 '%2'>")
                      .arg(level)
                      .arg(QString("&e%1;").arg(level - 1).repeated(10))
                      .toUtf8();
    }
    const QByteArray filler(4000, 'x');
    const QByteArrayList documents = {
        "",
        "<a>",
        "<a/><b/>",
        "<!DOCTYPE a [<!ENTITY e SYSTEM 'file:///etc/passwd'>]><a>&e;</a>",
        nested + "]><a>&e9;</a>",
        "<!DOCTYPE a [<!ENTITY e '" + filler + "'>]><a b='" + QByteArray("&e;").repeated(1'000'000) + "'/>",
        "<!DOCTYPE a [<!ATTLIST b c CDATA '" + filler + "'>]><a>" + QByteArray("<b/>").repeated(10'000) +
            "</a>",
        QByteArray("<a>").repeated(100'000) + QByteArray("</a>").repeated(100'000)};
    for (const QByteArray& document : documents) {
        EXPECT_THROW(std::ignore = XmlElement::parse(document), XmlError) << document.left(60).constData();
    }
}

TEST(XmlTest, WritesAttributesInOrderAndEscapesEverything) {
    EXPECT_EQ(writeXmlElement("data", {{"usr", "a"}, {"adr", ""}}), R"(<data usr="a" adr=""/>)");
    const QString awkward = "<\"å&'>\n\t😀";
    const XmlElement read = XmlElement::parse(writeXmlElement("data", {{"pwd", awkward}}, "\x01" + awkward));
    EXPECT_EQ(read.attribute("pwd"), awkward);
    EXPECT_EQ(read.text(), awkward);
}

}  // namespace
}  // namespace oblanto
