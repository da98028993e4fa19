<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="ru">
<context>
    <name>FishingRules</name>
    <message numerus="yes">
        <source>Поймай %1 рыбок</source>
        <translation>
            <numerusform>Поймай %1 рыбку</numerusform>
            <numerusform>Поймай %1 рыбки</numerusform>
            <numerusform>Поймай %1 рыбок</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Поймай %1 оранжевых рыбок</source>
        <translation>
            <numerusform>Поймай %1 оранжевую рыбку</numerusform>
            <numerusform>Поймай %1 оранжевые рыбки</numerusform>
            <numerusform>Поймай %1 оранжевых рыбок</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Поймай %1 синих рыбок</source>
        <translation>
            <numerusform>Поймай %1 синюю рыбку</numerusform>
            <numerusform>Поймай %1 синие рыбки</numerusform>
            <numerusform>Поймай %1 синих рыбок</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Поймай %1 красных рыбок</source>
        <translation>
            <numerusform>Поймай %1 красную рыбку</numerusform>
            <numerusform>Поймай %1 красные рыбки</numerusform>
            <numerusform>Поймай %1 красных рыбок</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Поймай %1 полосатых рыбок</source>
        <translation>
            <numerusform>Поймай %1 полосатую рыбку</numerusform>
            <numerusform>Поймай %1 полосатые рыбки</numerusform>
            <numerusform>Поймай %1 полосатых рыбок</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Поймай %1 больших рыбок</source>
        <translation>
            <numerusform>Поймай %1 большую рыбку</numerusform>
            <numerusform>Поймай %1 большие рыбки</numerusform>
            <numerusform>Поймай %1 больших рыбок</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Поймай %1 маленьких рыбок</source>
        <translation>
            <numerusform>Поймай %1 маленькую рыбку</numerusform>
            <numerusform>Поймай %1 маленькие рыбки</numerusform>
            <numerusform>Поймай %1 маленьких рыбок</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Поймай %1 больших оранжевых рыбок</source>
        <translation>
            <numerusform>Поймай %1 большую оранжевую рыбку</numerusform>
            <numerusform>Поймай %1 большие оранжевые рыбки</numerusform>
            <numerusform>Поймай %1 больших оранжевых рыбок</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Поймай %1 больших синих рыбок</source>
        <translation>
            <numerusform>Поймай %1 большую синюю рыбку</numerusform>
            <numerusform>Поймай %1 большие синие рыбки</numerusform>
            <numerusform>Поймай %1 больших синих рыбок</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Поймай %1 больших красных рыбок</source>
        <translation>
            <numerusform>Поймай %1 большую красную рыбку</numerusform>
            <numerusform>Поймай %1 большие красные рыбки</numerusform>
            <numerusform>Поймай %1 больших красных рыбок</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Поймай %1 больших полосатых рыбок</source>
        <translation>
            <numerusform>Поймай %1 большую полосатую рыбку</numerusform>
            <numerusform>Поймай %1 большие полосатые рыбки</numerusform>
            <numerusform>Поймай %1 больших полосатых рыбок</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Поймай %1 маленьких оранжевых рыбок</source>
        <translation>
            <numerusform>Поймай %1 маленькую оранжевую рыбку</numerusform>
            <numerusform>Поймай %1 маленькие оранжевые рыбки</numerusform>
            <numerusform>Поймай %1 маленьких оранжевых рыбок</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Поймай %1 маленьких синих рыбок</source>
        <translation>
            <numerusform>Поймай %1 маленькую синюю рыбку</numerusform>
            <numerusform>Поймай %1 маленькие синие рыбки</numerusform>
            <numerusform>Поймай %1 маленьких синих рыбок</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Поймай %1 маленьких красных рыбок</source>
        <translation>
            <numerusform>Поймай %1 маленькую красную рыбку</numerusform>
            <numerusform>Поймай %1 маленькие красные рыбки</numerusform>
            <numerusform>Поймай %1 маленьких красных рыбок</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Поймай %1 маленьких полосатых рыбок</source>
        <translation>
            <numerusform>Поймай %1 маленькую полосатую рыбку</numerusform>
            <numerusform>Поймай %1 маленькие полосатые рыбки</numerusform>
            <numerusform>Поймай %1 маленьких полосатых рыбок</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SpotDifferenceRules</name>
    <message numerus="yes">
        <source>Осталось: %n отличий</source>
        <translation>
            <numerusform>Осталось: %n отличие</numerusform>
            <numerusform>Осталось: %n отличия</numerusform>
            <numerusform>Осталось: %n отличий</numerusform>
        </translation>
    </message>
</context>
</TS>
