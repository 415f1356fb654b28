#!/usr/bin/env perl
# control-api.pl CONTROLS_FOLDER FILE.qml...: fails, naming each file and line, where a QML file binds a property or a
# handler that our pressable controls inherit from Qt Quick Templates but never drive. Our Switch takes `on` and
# reports `clicked`; a `checked:` or `onToggled:` on it is accepted by QML and qmllint alike, and does nothing.
use strict;
use warnings;

my ($controls, @files) = @ARGV;
die "usage: control-api.pl CONTROLS_FOLDER FILE.qml...\n" unless defined $controls && -d $controls;

# The controls built on Pressable; Pressable itself is the general part, and may be made checkable.
my %guarded;
for my $path (glob "$controls/*.qml") {
    my ($name) = $path =~ m{([^/]+)\.qml$};
    open my $in, '<', $path or die "$path: $!\n";
    local $/;
    my $text = <$in>;
    $guarded{$name} = 1 if $name ne 'Pressable' && $text =~ /^Pressable\s*\{/m;
}

# What the templates' buttons offer and our controls never show or report.
my %dead = map { $_ => 1 } qw(checked checkable checkState autoExclusive tristate nextCheckState icon display indicator
    onToggled onCheckedChanged onCheckableChanged onCheckStateChanged onAutoExclusiveChanged);

my $problems = 0;
for my $path (@files) {
    open my $in, '<', $path or die "$path: $!\n";
    local $/;
    my $text = <$in>;
    # Comments and strings go, keeping the lines.
    $text =~ s{//[^\n]*|/\*.*?\*/|"(?:[^"\\\n]|\\.)*"|'(?:[^'\\\n]|\\.)*'|`[^`]*`}{
        my $was = $&; (my $lines = $was) =~ tr/\n//cd; ($was =~ m{^/[/*]} ? '' : '""') . $lines }gse;
    my @objects;    # the type of each open brace, or '' for a block, a group or a value
    my $line = 1;
    my $statementStart = 1;
    while ($text =~ /\G(?:(\n)|([ \t\r]+)|((?:[A-Za-z_][\w]*\.)*[A-Za-z_]\w*)([ \t]*)(:|\{)?|(\{)|(\})|([;,])|(.))/gc) {
        my ($newline, $space, $word, $after, $open, $close, $separator) = ($1, $2, $3, $5, $6, $7, $8);
        if (defined $newline) {
            ++$line;
            $statementStart = 1;
            next;
        }
        next if defined $space;
        if (defined $word) {
            my $last = (split /\./, $word)[-1];
            if (defined $after && $after eq '{') {
                push @objects, $last =~ /^[A-Z]/ ? $last : '';
            } elsif (defined $after && $after eq ':' && $statementStart && @objects && $guarded{$objects[-1]}) {
                my $member = (split /\./, $word)[0];
                if ($dead{$member}) {
                    print "$path:$line: $objects[-1] has no $member; it takes its own properties and reports clicked\n";
                    ++$problems;
                }
            }
            # `icon { ... }` and `icon.name:` are one binding.
            if (defined $after && $after eq '{' && @objects >= 2 && $statementStart && $guarded{$objects[-2]}
                && $dead{$word}) {
                print "$path:$line: $objects[-2] has no $word; it takes its own properties and reports clicked\n";
                ++$problems;
            }
            $statementStart = 0;
            $statementStart = 1 if defined $after;
            next;
        }
        if (defined $open) {
            push @objects, '';
            $statementStart = 1;
        } elsif (defined $close) {
            pop @objects;
            $statementStart = 1;
        } elsif (defined $separator) {
            $statementStart = 1;
        } else {
            $statementStart = 0;
        }
    }
}
exit($problems ? 1 : 0);
