/*
 * Runs numbered patient searches and offers the latest answer as a flat list model. The setters,
 * retry() and componentComplete() all lead to search(), which awaits the database read and passes
 * the rows to show(). The counter m_latest ties them together: a search whose number is no longer
 * the latest leaves rows, error and flags alone.
 */
#include "ui/common/PatientSuggestions.h"

#include "data/DatabaseService.h"
#include "core/WhileAlive.h"
#include "ui/common/ShownText.h"

PatientSuggestions::PatientSuggestions(QObject* parent) : PatientSuggestions(DatabaseService::instance(), parent) {
    // As a QML element it searches once its properties are set.
    m_complete = false;
}

// m_complete keeps its default of true here, so an object made this way searches on its first
// setter call, without waiting for componentComplete().
PatientSuggestions::PatientSuggestions(DatabaseService& database, QObject* parent)
    : QAbstractListModel(parent), m_database(database) {}

QString PatientSuggestions::label(const QString& name, const QString& phone) {
    // The first-strong isolate lets the name choose its own direction; the phone below gets a
    // left-to-right isolate, which keeps its digits and signs in order inside right-to-left text.
    const QString shownName = QStringLiteral("\u2068") + ShownText::line(name) + QStringLiteral("\u2069");
    const QString trimmedPhone = ShownText::line(phone.trimmed());
    if (trimmedPhone.isEmpty())
        return shownName;
    return shownName + QStringLiteral(" (\u2066") + trimmedPhone + QStringLiteral("\u2069)");
}

void PatientSuggestions::setSearchText(const QString& text) {
    // Until a first answer or failure has set m_loaded, even an unchanged text goes on to search.
    if (text == m_searchText && m_loaded)
        return;
    m_searchText = text;
    emit searchTextChanged();
    if (m_complete)
        search(text);
}

void PatientSuggestions::setLimit(int limit) {
    if (limit == m_limit || limit < 1)
        return;
    m_limit = limit;
    emit limitChanged();
    if (m_complete)
        search(m_searchText);
}

void PatientSuggestions::retry() {
    if (!m_error.isEmpty() && !m_loading)
        search(m_searchText);
}

void PatientSuggestions::componentComplete() {
    m_complete = true;
    search(m_searchText);
}

QCoro::Task<> PatientSuggestions::search(QString text) {
    // If search 1 is still waiting when search 2 starts, m_latest is 2: answer 1 is dropped and
    // m_loading stays true until 2 answers.
    const quint64 number = ++m_latest;
    if (!m_loading) {
        m_loading = true;
        emit changed();
    }
    try {
        // Its own statement: g++ 12 can destroy the temporaries of a co_await
        // expression twice.
        DatabaseCall<QList<PatientChoice>> reading = m_database.patients().queryPatientChoices(text, m_limit);
        std::optional<QList<PatientChoice>> found = co_await whileAlive(this, std::move(reading));
        // The test of `found` must come first: it is empty when this object is gone, and m_latest
        // could not be read then.
        if (!found || number != m_latest)
            co_return;
        m_error.clear();
        show(std::move(*found));
    } catch (const std::exception& failure) {
        // Thrown only while this lives.
        if (number != m_latest)
            co_return;
        m_error = QString::fromUtf8(failure.what());
        m_loading = false;
        // Set after a failure too, so setting the same text again does not repeat the search;
        // retry() does.
        m_loaded = true;
        emit changed();
    }
}

void PatientSuggestions::show(QList<PatientChoice> suggestions) {
    // An equal answer skips the reset, which would make attached views rebuild their rows.
    if (suggestions != m_suggestions) {
        beginResetModel();
        m_suggestions = std::move(suggestions);
        endResetModel();
    }
    m_loading = false;
    m_loaded = true;
    emit changed();
}

QString PatientSuggestions::idAt(int row) const {
    // A row outside the list, such as -1, gives an empty string.
    return row >= 0 && row < m_suggestions.size() ? m_suggestions.at(row).id : QString();
}

QString PatientSuggestions::nameAt(int row) const {
    return row >= 0 && row < m_suggestions.size() ? m_suggestions.at(row).name : QString();
}

QString PatientSuggestions::labelAt(int row) const {
    return row >= 0 && row < m_suggestions.size() ? label(m_suggestions.at(row).name, m_suggestions.at(row).phone)
                                                  : QString();
}

int PatientSuggestions::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_suggestions.size());
}

QVariant PatientSuggestions::data(const QModelIndex& index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const PatientChoice& suggestion = m_suggestions.at(index.row());
    switch (role) {
    case LabelRole:
        return label(suggestion.name, suggestion.phone);
    case PatientIdRole:
        return suggestion.id;
    case NameRole:
        return suggestion.name;
    case PhoneRole:
        return suggestion.phone;
    default:
        return {};
    }
}

QHash<int, QByteArray> PatientSuggestions::roleNames() const {
    return {{LabelRole, "label"}, {PatientIdRole, "patientId"}, {NameRole, "name"}, {PhoneRole, "phone"}};
}
