<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>TfmCalendar</name>
    <message numerus="yes">
        <source>%n day(s) off</source>
        <translation>
            <numerusform>%n day off</numerusform>
            <numerusform>%n days off</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> (%n entry/entries)</source>
        <extracomment>Follows the number of days off when they came in fewer calendar entries</extracomment>
        <translation>
            <numerusform> (%n entry)</numerusform>
            <numerusform> (%n entries)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n already in the list.</source>
        <extracomment>The number of calendar entries that were in the list before</extracomment>
        <translation>
            <numerusform>%n already in the list.</numerusform>
            <numerusform>%n already in the list.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n with a time of day skipped: only all-day events become days off.</source>
        <extracomment>The number of calendar entries with a time of day</extracomment>
        <translation>
            <numerusform>%n with a time of day skipped: only all-day events become days off.</numerusform>
            <numerusform>%n with a time of day skipped: only all-day events become days off.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TfmMain</name>
    <message numerus="yes">
        <source>Its %n event(s) go with it.</source>
        <translation>
            <numerusform>Its one event goes with it.</numerusform>
            <numerusform>Its %n events go with it.</numerusform>
        </translation>
    </message>
</context>
</TS>
