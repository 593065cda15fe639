/*
 * Tells translation keys from translated texts across repeated collections of the same document.
 * Collect builds the list of entries, Apply and SetKey change what they show, and Release moves
 * them into a memory that the next Collect consults. The link between the rounds is the text last
 * shown on each element.
 */
#include "PanelTextKeys.h"

#include "TextElements.h"

#include <QVariant>

namespace pneumora {

namespace {

// An element without a text property gives an empty string, which Collect skips.
QString textOf(const QQuickItem& element) {
    return element.property("text").toString();
}

} // namespace

void PanelTextKeys::Collect(QQuickItem* root) {
    // Must come first: it saves the current entries for the comparison below, and it clears the
    // loaded flag, which is set again afterwards.
    Release();
    m_loaded = true;
    const QList<QQuickItem*> elements = platform::textElements(root);
    for (QQuickItem* element : elements) {
        const QString text = textOf(*element);
        if (text.isEmpty()) {
            continue;
        }
        Entry entry{element, text, text};
        const auto known = m_remembered.constFind(element);
        // Still showing what was put there last: the text is a translation, the key stays.
        if (known != m_remembered.constEnd() && known->TextElement == element && known->Shown == text) {
            entry.Key = known->Key;
        }
        m_entries.append(entry);
    }
}

void PanelTextKeys::Release() {
    // Replaces any older memory of the same element; destroyed elements are not carried over.
    for (const Entry& entry : std::as_const(m_entries)) {
        if (entry.TextElement) {
            m_remembered.insert(entry.TextElement.data(), entry);
        }
    }
    m_entries.clear();
    m_loaded = false;
}

bool PanelTextKeys::Contains(const QQuickItem* textElement) const {
    for (const Entry& entry : m_entries) {
        if (entry.TextElement == textElement) {
            return true;
        }
    }
    return false;
}

bool PanelTextKeys::SetKey(QQuickItem* textElement, const QString& key, const QString& text) {
    for (Entry& entry : m_entries) {
        if (entry.TextElement == textElement) {
            entry.Key = key;
            Show(entry, text);
            return true;
        }
    }
    return false;
}

// Needs a live element. Recording the text here is what lets the next Collect recognise it as a
// translation.
void PanelTextKeys::Show(Entry& entry, const QString& text) {
    entry.Shown = text;
    entry.TextElement->setProperty("text", text);
}

} // namespace pneumora
